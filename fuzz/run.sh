#!/usr/bin/env bash
# Runs the fuzz targets that `cmake --preset fuzz && cmake --build build/fuzz` makes, several at a time, each
# for SECONDS, from the built assets and from what earlier runs kept in build/fuzz/corpus/. Fails if any of
# them reports a crash, a sanitizer's finding, a leak, a time-out or running out of memory; the input that did
# it is left in build/fuzz/findings/, and `build/fuzz/fuzz_<target> FILE` replays it.
# usage: fuzz/run.sh [SECONDS] [TARGET...]    (20 seconds and every target by default)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
(($# == 0)) || shift
targets=("$@")
((${#targets[@]})) || targets=(png atlas shapes strings tmx settings sound)
build=build/fuzz
assets=build/assets
at_once=$(($(nproc) / 2))
((at_once <= 4)) || at_once=4
((at_once >= 1)) || at_once=1

# The files a target starts from.
seeds_of() {
  case $1 in
    png) find "$assets" -maxdepth 1 -name '*.png' -size -64k ;;
    atlas) grep -l '<key>frames</key>' "$assets"/*.plist ;;
    shapes) grep -l '<key>bodies</key>' "$assets"/*.plist ;;
    strings) ls "$assets"/i18n_*.plist ;;
    tmx) ls "$assets"/*.tmx "$PWD"/fuzz/seeds/tmx/*.tmx ;;
    settings) ls "$PWD/fuzz/seeds/settings.xml" ;;
    sound) find "$assets" -maxdepth 1 -name '*.mp3' -size -64k ;;
    *) echo "No fuzz target $1; there are png atlas shapes strings tmx settings sound" >&2; return 1 ;;
  esac
}
# The largest input, in bytes: above every seed, so that none is cut short, and small enough to stay quick.
max_len=65536
symbolizer=/usr/lib/llvm-16/bin/llvm-symbolizer
[[ ! -x $symbolizer ]] || export ASAN_SYMBOLIZER_PATH=$symbolizer

run() {
  local target=$1
  local seeds=$build/seeds/$target corpus=$build/corpus/$target findings=$build/findings/$target
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus" "$findings"
  seeds_of "$target" | xargs -r realpath | xargs -r ln -s -t "$seeds"
  if [[ -z $(ls "$seeds") ]]; then
    echo "fuzz_$target: no seeds in $assets; build the assets first" >"$build/logs/$target.log"
    return 1
  fi
  UBSAN_OPTIONS=print_stacktrace=1 "$build/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 \
    "$corpus" "$seeds" >"$build/logs/$target.log" 2>&1
}

[[ -d $build && -d $assets ]] || { echo "No $build or $assets: run cmake --preset fuzz && cmake --build $build" >&2; exit 1; }
for target in "${targets[@]}"; do
  seeds_of "$target" >/dev/null
  [[ -x $build/fuzz_$target ]] || { echo "No $build/fuzz_$target: run cmake --build $build" >&2; exit 1; }
done
mkdir -p "$build/logs"

# Each in the background, at most `at_once` at a time; a target's status is in its own file.
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= at_once)); do wait -n || true; done
  (run "$target" && echo 0 || echo $?) >"$build/logs/$target.status" &
done
wait

failed=0
for target in "${targets[@]}"; do
  status=$(<"$build/logs/$target.status")
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" | grep -o '[0-9]*$' || echo 0)
  if ((status == 0)); then
    echo "fuzz_$target: $runs inputs in ${seconds} s, nothing found"
  else
    failed=$((failed + 1))
    echo "fuzz_$target FAILED (exit $status), in $build/logs/$target.log:"
    grep -E -A 40 '^==[0-9]+==ERROR|^==fuzz==|runtime error|ERROR: libFuzzer|no seeds' "$build/logs/$target.log" |
      grep -v '^  0x\|^Shadow\|^    [A-Z][a-z ]*:' | head -n 40 || tail -n 20 "$build/logs/$target.log"
    grep -F 'Test unit written to' "$build/logs/$target.log" || true
  fi
done
echo "$((${#targets[@]} - failed)) passed, $failed failed"
((failed == 0))
