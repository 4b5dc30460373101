#!/bin/bash
# Builds the program and starts it on the sample CD. With a display it opens
# a real window there; without one it runs on a virtual display, writes a
# screenshot and says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

echo "Checking the tools (installs what is missing)..."
"$root/scripts/setup.sh"
mkdir -p "$root/build"
echo "Building the program and the sample CD..."
"$root/scripts/build.sh" >"$root/build/build.log" 2>&1 || { tail -40 "$root/build/build.log"; exit 1; }
cd_root="$root/build/sample-cd"
title=$(head -1 "$cd_root/INSTALL.DAT" | cut -d, -f1)

source "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  use_display=1
  echo "Preparing a Wine prefix of its own..."
  wine_env_start
  echo "Starting install.exe on the sample CD ($cd_root); close its window to end."
  (cd "$cd_root" && wine "$root/build/win32/install.exe")
else
  echo "No display: preparing a virtual one and a Wine prefix of its own..."
  wine_env_start 1024x768
  echo "Starting install.exe on the sample CD ($cd_root)..."
  (cd "$cd_root" && wine "$root/build/win32/install.exe") &
  program=$!
  echo "Waiting for its window..."
  if ! wine "$root/build/win32/tests/wait_for_window.exe" "$title" 60; then
    echo "The program's window did not come up." >&2
    exit 1
  fi
  shot="$root/build/demo-screenshot.png"
  xwd -root -silent -display "$DISPLAY" | convert xwd:- "$shot"
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  echo "The program ran on a virtual display. Screenshot: $shot"
fi
