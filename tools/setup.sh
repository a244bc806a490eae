#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing, without asking.
# usage: tools/setup.sh [--tests]    (--tests adds what only the tests and checks need)
set -euo pipefail

packages=(
  # Building.
  g++ cmake ninja-build pkgconf ccache mold python3
  # Libraries.
  libbox2d-dev libfmt-dev libfreetype-dev libgles-dev libharfbuzz-dev libpugixml-dev libutfcpp-dev zlib1g-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev default-jdk-headless libgtest-dev libgmock-dev
  # Drawing, with or without a graphics card.
  libegl1 libegl-mesa0 libgl1 libglx-mesa0 libgl1-mesa-dri libgles2
  # Pictures and fonts.
  librsvg2-bin fonts-comic-neue fonts-lxgw-wenkai fonts-bebas-neue
  # Music and effects.
  abcmidi fluidsynth fluid-soundfont-gm lame sox espeak-ng
)
if [[ ${1-} == --tests ]]; then
  packages+=(xvfb xdotool clang-format clang-tidy-16)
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

echo "Installing ${missing[*]}"
apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
((EUID == 0)) || apt=(sudo "${apt[@]}")
"${apt[@]}" update || echo "Could not refresh every package list; trying with what there is." >&2
"${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
