#!/usr/bin/env bash
# ./run.sh over a shell with no display says so at once, before it installs or builds anything.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
shims=$(mktemp -d)
trap 'rm -rf "$shims"' EXIT

# Whatever installs or builds leaves a mark.
for program in dpkg-query apt-get sudo cmake ninja; do
  printf '#!/bin/sh\ntouch "%s/touched"\nexit 1\n' "$shims" >"$shims/$program"
  chmod +x "$shims/$program"
done

said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$shims:$PATH" timeout 20 "$root/run.sh" 2>&1)
status=$?

fail() {
  echo "FAIL: $1 (exit $status, said: $said)" >&2
  exit 1
}
((status == 1)) || fail "it should stop with exit 1"
[[ $said == *"no display"* ]] || fail "it should say that there is no display"
[[ ! -e $shims/touched ]] || fail "it installed or built before it said so"
echo "ok: $said"
