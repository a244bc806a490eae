#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, without asking, through sudo unless it runs as root.
# usage: tools/setup.sh [--tests]    (--tests adds what only the tests, the fuzz targets and the checks need)
set -euo pipefail

packages=(
  # Building.
  g++ cmake ninja-build pkgconf ccache mold python3
  # Libraries.
  libbox2d-dev libfmt-dev libfreetype-dev libgles-dev libharfbuzz-dev libpugixml-dev libutfcpp-dev zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  # Drawing, with or without a graphics card.
  libegl1 libegl-mesa0 libgl1 libglx-mesa0 libgl1-mesa-dri libgles2
  # Pictures and fonts.
  librsvg2-bin fonts-comic-neue fonts-lxgw-wenkai fonts-bebas-neue
  # Music and effects.
  abcmidi fluidsynth fluid-soundfont-gm lame sox espeak-ng
)
if [[ ${1-} == --tests ]]; then
  packages+=(
    # The tests, and the library that a Java app loads.
    libgtest-dev libgmock-dev default-jdk-headless xvfb xdotool x11-utils
    # The checks, and the fuzz targets with a symbolizer for their reports.
    clang-format clang-tidy-16 clang-16 libclang-rt-16-dev llvm-16
  )
fi

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian; please install the equivalents of: ${packages[*]}" >&2
  exit 0
fi

installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
missing=()
for package in "${packages[@]}"; do
  grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
((${#missing[@]})) || exit 0

# Says what is missing and how to get it, in one line. The exit code 3 tells a caller that it has been said.
give_up() {
  echo "Missing packages: ${missing[*]}. As root, run tools/setup.sh${1:+ $1}, or apt-get install ${missing[*]}" >&2
  exit 3
}

# Anyone else has root run this script, through sudo, once: one password, and one answer.
if ((EUID != 0)); then
  if command -v sudo >/dev/null; then
    sudo -- "$BASH" "$(realpath "$0")" "$@" && exit 0 || status=$?
    ((status != 3)) || exit 3
  fi
  give_up "$@"
fi

echo "Installing ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
"${apt[@]}" update || echo "Could not refresh every package list; trying with what there is." >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}" || give_up "$@"
