#!/bin/bash
# Builds the program and starts it on the sample CD. With a display it opens
# a real window there; without one it runs on a virtual display, writes a
# screenshot and says where.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
mkdir -p "$root/build"
echo "Building..."
"$root/scripts/build.sh" >"$root/build/build.log" 2>&1 || { tail -40 "$root/build/build.log"; exit 1; }
cd_root="$root/build/sample-cd"

source "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  use_display=1
  wine_env_start
  echo "Starting install.exe on the sample CD ($cd_root); close its window to end."
  (cd "$cd_root" && wine "$root/build/win32/install.exe")
else
  wine_env_start 1024x768
  (cd "$cd_root" && wine "$root/build/win32/install.exe") &
  program=$!
  sleep 15
  shot="$root/build/demo-screenshot.png"
  xwd -root -silent -display "$DISPLAY" | convert xwd:- "$shot"
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  echo "No display: the program ran on a virtual one. Screenshot: $shot"
fi
