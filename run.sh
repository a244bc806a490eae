#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# usage: ./run.sh [--size WxH] [--fullscreen]
set -euo pipefail
cd "$(dirname "$0")"

# Said before anything is installed or built, since the game cannot show itself without a display.
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${SDL_VIDEODRIVER:-} ]]; then
  echo "tumblewick: no display to show the game on; start it from a desktop session, or over ssh -X" >&2
  exit 1
fi

tools/setup.sh
# A new build takes the game alone; one that ./test.sh has configured keeps its tests.
only_the_game=()
[[ -f build/CMakeCache.txt ]] || only_the_game=(-DTUMBLEWICK_TESTS=OFF)
cmake --preset release "${only_the_game[@]}" >/dev/null
cmake --build build --target assets tumblewick
exec build/tumblewick "$@"
