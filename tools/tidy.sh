#!/usr/bin/env bash
# Runs clang-tidy over the given sources, or over all of them. $JOBS limits how many at once.
# usage: tools/tidy.sh [src/game/stages/chapter1/Stage1_1.cpp ...]
set -euo pipefail
cd "$(dirname "$0")/.."

# A build folder of its own, because clang cannot read the release build's precompiled headers.
cmake --preset dev -B build/tidy >/dev/null

sources=("$@")
((${#sources[@]})) || mapfile -t sources < <(find src bench tests/support tests/walkthroughs -name '*.cpp')

# Version 14, Debian's default, cannot parse this standard library's <ranges> and <source_location>.
# Each file's findings go to a log of their own, so that files checked at once do not cut into each other's lines.
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 1 -P "${JOBS:-$(nproc)}" sh -c \
    'clang-tidy-16 -p build/tidy --quiet "$2" >"$1/$(printf %s "$2" | tr / _).log" 2>&1' tidy "$logs" ||
  status=$?
cat "$logs"/*.log | sed -E '/^[0-9]+ (warnings?|errors?)( and [0-9]+ errors?)? generated\.$/d'
exit "$status"
