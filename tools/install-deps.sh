#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
set -euo pipefail
packages=(
  build-essential cmake pkg-config python3
  libwxgtk3.2-dev libgtk-3-dev libwxsqlite3-3.2-dev libsqlite3-dev sqlite3
  libcurl4-openssl-dev libssl-dev openssl libx11-dev libxtst-dev
  libgtest-dev libgmock-dev
  hamradio-files
  libhamlib-utils
  fonts-liberation
  xvfb xauth x11-utils
  xdotool openbox
  imagemagick
  clang libclang-rt-14-dev
)
run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  run apt-get update
  DEBIAN_FRONTEND=noninteractive run apt-get install -y "${missing[@]}"
fi
