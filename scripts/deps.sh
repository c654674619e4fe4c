#!/usr/bin/env bash
# Installs the Debian packages the build, the resource pipeline and the tests need (only what is missing).
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libgles-dev libegl-dev
  libgl1-mesa-dri libfreetype-dev libharfbuzz-dev zlib1g-dev nlohmann-json3-dev
  libgtest-dev libbenchmark-dev
  librsvg2-dev libcairo2-dev libfontconfig-dev libjpeg-dev sox libsox-fmt-mp3 lame python3
  festival festvox-us-slt-hts pocketsphinx pocketsphinx-en-us
  libutf8proc-dev libfribidi-dev
  fonts-roboto-unhinted fonts-comfortaa fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji fonts-symbola
  fonts-dejavu-core
  xvfb xauth
  clang libclang-rt-14-dev
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
