#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# usage: ./run.sh [--size WxH] [--fullscreen]
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
cmake --preset release >/dev/null
cmake --build build --target assets tumblewick
exec build/tumblewick "$@"
