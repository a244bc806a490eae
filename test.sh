#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to ctest.
# usage: ./test.sh [-R Walkthrough]
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh --tests
cmake --preset release -DTUMBLEWICK_TESTS=ON >/dev/null
cmake --build build
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
