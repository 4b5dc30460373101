#!/bin/bash
# Installs what building and testing need on a Debian machine; does nothing
# when everything is already there. Run as root, or through sudo.
set -euo pipefail

packages=(
  g++-mingw-w64-i686 cmake make googletest
  wine wine32:i386 wine64 fonts-wine
  xvfb x11-apps x11-utils imagemagick fonts-dejavu-core
  python3 libxtst6 libx11-6
  gdk-pixbuf-tests
  clang libclang-rt-14-dev
  xorriso fuseiso python3-fusepy
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  SUDO=sudo
else
  SUDO=
fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
