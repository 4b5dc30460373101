#!/bin/bash
# Makes a CD image of a CD folder: cdimage.sh CD-FOLDER IMAGE.iso [--label LABEL]
#
# Checks the folder with cdcheck first and stops on errors: the one built for
# this system (build/host/cdcheck, made by scripts/host.sh), which needs no
# Wine, or with CDCHECK_EXE=path/to/cdcheck.exe that one under Wine.
# The image is ISO 9660 with Joliet names (what Windows shows), without Rock
# Ridge, so every file is read-only on the disc. The volume label is the
# catalog's title unless --label gives one, made of ISO 9660's d-characters.
# An AUTORUN.INF that starts install.exe is added to the image when the folder
# has none; the folder itself is never written to.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

usage() {
  echo "usage: $0 CD-FOLDER IMAGE.iso [--label LABEL]" >&2
  exit 2
}

folder="" image="" label=""
while [ $# -gt 0 ]; do
  case "$1" in
    --label) [ $# -ge 2 ] || usage; label=$2; shift 2 ;;
    --label=*) label=${1#--label=}; shift ;;
    -h|--help) usage ;;
    -*) echo "cdimage: unknown option $1" >&2; usage ;;
    *)
      if [ -z "$folder" ]; then folder=$1
      elif [ -z "$image" ]; then image=$1
      else usage
      fi
      shift ;;
  esac
done
[ -n "$folder" ] && [ -n "$image" ] || usage
[ -d "$folder" ] || { echo "cdimage: $folder is no folder" >&2; exit 2; }
folder=$(cd "$folder" && pwd)
catalog=$(find "$folder" -maxdepth 1 -type f -iname INSTALL.DAT | head -1)
[ -n "$catalog" ] || { echo "cdimage: $folder holds no INSTALL.DAT" >&2; exit 2; }
command -v xorriso >/dev/null || { echo "cdimage: xorriso is missing (scripts/setup.sh installs it)" >&2; exit 2; }

# A label of ISO 9660 d-characters (A-Z, 0-9, _), at most 32 of them: other
# characters become _, runs of them one, none at either end.
iso_label() {
  printf '%s' "$1" | LC_ALL=C tr 'a-z' 'A-Z' | LC_ALL=C tr -c 'A-Z0-9_' '_' | LC_ALL=C tr -s '_' |
    sed -e 's/^_*//' | LC_ALL=C cut -c1-32 | sed -e 's/_*$//'
}

work=$(mktemp -d "${TMPDIR:-/tmp}/cdimage.XXXXXX")
trap 'rm -rf "$work"' EXIT

# 1. The check. Its report is collected first: Wine passes a console
# program's output on after the program has ended.
check_status=0
if [ -n "${CDCHECK_EXE:-}" ]; then
  [ -f "$CDCHECK_EXE" ] || { echo "cdimage: $CDCHECK_EXE is missing: build it with scripts/build.sh" >&2; exit 2; }
  export WINEDEBUG=${WINEDEBUG:--all}
  windows_folder=$(winepath -w "$folder" 2>/dev/null)
  wine "$CDCHECK_EXE" "$windows_folder" </dev/null >"$work/check.txt" 2>&1 || check_status=$?
else
  cdcheck=$root/build/host/cdcheck
  [ -x "$cdcheck" ] || { echo "cdimage: $cdcheck is missing: build it with scripts/host.sh" >&2; exit 2; }
  "$cdcheck" "$folder" </dev/null >"$work/check.txt" 2>&1 || check_status=$?
fi
if [ "$check_status" -ne 0 ]; then
  tr -d '\r' <"$work/check.txt" >&2
  echo "cdimage: cdcheck found errors in $folder (exit code $check_status): no image written" >&2
  exit 1
fi
tr -d '\r' <"$work/check.txt"

# 2. The label.
if [ -z "$label" ]; then
  label=$(head -n 1 "$catalog" | tr -d '\r' | cut -d, -f1)
  source_of_label="the catalog's title \"$label\""
else
  source_of_label="\"$label\""
fi
volid=$(iso_label "$label")
[ -n "$volid" ] || volid=CDROM
echo "Volume label: $volid (from $source_of_label)"

# 3. AUTORUN.INF, made beside the image's work files when the CD has none.
extra=()
if [ -z "$(find "$folder" -maxdepth 1 -iname AUTORUN.INF | head -1)" ]; then
  printf '[autorun]\r\nopen=install.exe\r\n' >"$work/AUTORUN.INF"
  extra=(-map "$work/AUTORUN.INF" /AUTORUN.INF)
  echo "The folder has no AUTORUN.INF: the image gets one with [autorun] and open=install.exe"
fi

# 4. The order on the disc: what the program reads first lies first, in the
# order it reads it, so that a CD-ROM drive seeks as little as it can. The
# start: install.exe, AUTORUN.INF, INSTALL.DAT, the catalog screen's picture
# and faces; the program screen's picture and faces, the faces a screen
# shows before those it reads while it waits for input; then each program's
# screenshot and description side by side, in the catalog's order. The
# program folders, read only by a copy or a start, and the help page, read
# only by Help Contents, come after all of these.
faces_shown="insX exiU rcdU copU intU setU manU rcdX copX intX setX manX"
faces_later="exiD exiX insU insD rcdD copD intD setD manD rhdU rhdD rhdX delU delD delX"
read_order() {
  local header collection count
  header=$(head -n 1 "$catalog" | tr -d '\r')
  collection=$(printf '%s' "$header" | cut -d, -f2)
  count=$(printf '%s' "$header" | cut -d, -f3 | tr -dc '0-9')
  echo install.exe
  echo AUTORUN.INF
  echo INSTALL.DAT
  echo images/screen1.bmp
  local face
  for face in insX exiU; do echo "IMAGES/spa$face.BMP"; done
  echo images/screen2.bmp
  for face in $faces_shown $faces_later; do echo "IMAGES/spa$face.BMP"; done
  tail -n +2 "$catalog" | tr -d '\r' | head -n "${count:-0}" | while IFS= read -r line; do
    printf '%s/DATA/%s\n' "$collection" "$(printf '%s' "$line" | cut -d, -f6)"
    printf '%s/DATA/%s\n' "$collection" "$(printf '%s' "$line" | cut -d, -f5)"
  done
}
# Each file once, by its name on the CD in any case; the first mention wins.
order=()
weight=100000
declare -A placed=()
while IFS= read -r wanted; do
  wanted=${wanted//\\//}
  [ -n "${wanted##*/}" ] || continue
  found=$(cd "$folder" && find . -type f -ipath "./$wanted" -print -quit 2>/dev/null | sed 's|^\./||')
  [ -n "$found" ] || { [ "${wanted,,}" = autorun.inf ] && [ ${#extra[@]} -gt 0 ] && found=AUTORUN.INF; }
  [ -n "$found" ] && [ -z "${placed[${found,,}]:-}" ] || continue
  placed[${found,,}]=1
  order+=(-find "/$found" -exec sort_weight "$weight" --)
  weight=$((weight - 1))
done < <(read_order)

# 5. The image.
mkdir -p "$(dirname "$image")"
rm -f "$image"
if ! xorriso -report_about WARNING -outdev "$image" -volid "$volid" -joliet on -rockridge off \
     -map "$folder" / "${extra[@]}" "${order[@]}" -commit >"$work/xorriso.log" 2>&1; then
  cat "$work/xorriso.log" >&2
  echo "cdimage: xorriso could not write $image" >&2
  rm -f "$image"
  exit 1
fi

# 6. Its size against the two CD-R sizes.
source "$root/scripts/cdr-verdict.sh"
bytes=$(stat -c %s "$image")
mb=$(awk -v b="$bytes" 'BEGIN { printf "%.1f", b / 1048576 }')
fits=$(cdr_verdict "$bytes")
echo "Image: $image, $bytes bytes ($mb MB): $fits"
