#!/bin/bash
# The image that scripts/cdimage.sh makes, read back with xorriso: every file
# under its Joliet name and its ISO 9660 name, byte for byte, the label, the
# AUTORUN.INF it adds; and the cases where it stops or keeps the CD's own.
# Usage: cdimage_test.sh SAMPLE-CD-FOLDER: with CDCHECK_EXE and a Wine prefix it
# checks with cdcheck.exe, without CDCHECK_EXE with the native cdcheck.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
sample=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/cdimage-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# Paths below a folder or an image, one a line, sorted.
folder_paths() { (cd "$1" && find . -mindepth 1 | sed 's|^\.||' | LC_ALL=C sort); }
image_paths() {  # IMAGE norock (Joliet names) | ecma119 (ISO 9660 names)
  xorriso -read_fs "$2" -indev "$1" -find / 2>/dev/null | sed -e "s/^'//" -e "s/'$//" | grep -vx / | LC_ALL=C sort
}
volume_id() { xorriso -indev "$1" -pvd_info 2>/dev/null | sed -n 's/^Volume Id *: //p'; }

echo "== the sample CD"
before=$(folder_paths "$sample")
"$root/scripts/cdimage.sh" "$sample" "$work/sample.iso" >"$work/out.txt" 2>&1 || fail "cdimage.sh exit code $?"
cat "$work/out.txt"
! grep -q 'AUTORUN.INF' "$work/out.txt" || fail "it says it adds AUTORUN.INF to the sample CD, which has one"
bytes=$(stat -c %s "$work/sample.iso")
grep -qxE "Image: $work/sample.iso, $bytes bytes \([0-9.]+ MB\): fits a 650 MB CD-R \(and a 700 MB one\)" "$work/out.txt" ||
  fail "no line with the image's size and the CD-R it fits"
[ "$(folder_paths "$sample")" = "$before" ] || fail "the CD folder was written to"
[ -f "$sample/install.exe" ] || fail "the sample CD has no install.exe"
[ -f "$sample/AUTORUN.INF" ] || fail "the sample CD has no AUTORUN.INF"

joliet=$(image_paths "$work/sample.iso" norock)
[ "$joliet" = "$before" ] || fail "Joliet names differ from the folder's:
$(diff <(echo "$before") <(echo "$joliet"))"
# The sample's names are all 8.3: in ISO 9660 they stand in capitals.
upper=$(echo "$before" | tr 'a-z' 'A-Z' | LC_ALL=C sort)
iso=$(image_paths "$work/sample.iso" ecma119)
[ "$iso" = "$upper" ] || fail "ISO 9660 names differ:
$(diff <(echo "$upper") <(echo "$iso"))"
[ "$(volume_id "$work/sample.iso")" = SHAREWARE_HARBOR_VOLUME_3 ] ||
  fail "volume id $(volume_id "$work/sample.iso")"

# The files lie in the order the program reads them: the start's files,
# the screens' pictures and faces, each program's screenshot and
# description side by side in the catalog's order, then the program folders.
by_lba=$(xorriso -indev "$work/sample.iso" -find / -type f -exec report_lba -- 2>/dev/null |
  sed -n "s/^File data lba: *[0-9]* , *\([0-9]*\) ,.*, '\(.*\)'\$/\1 \2/p" | sort -n | cut -d' ' -f2)
first=$(echo "$by_lba" | head -n 7 | tr '\n' ' ')
[ "$first" = "/install.exe /AUTORUN.INF /INSTALL.DAT /images/screen1.bmp /images/spainsX.BMP /images/spaexiU.BMP /images/screen2.bmp " ] ||
  fail "the image does not start with the start's files and the screens' pictures: $first"
data=$(tail -n +2 "$sample/INSTALL.DAT" | tr -d '\r' | head -n "$(head -n 1 "$sample/INSTALL.DAT" | cut -d, -f3)" |
  awk -F, '{ print "/SHARE/DATA/" $6; print "/SHARE/DATA/" $5 }')
[ "$(echo "$by_lba" | grep '^/SHARE/DATA/')" = "$data" ] ||
  fail "screenshots and descriptions are not in the catalog's order:
$(diff <(echo "$data") <(echo "$by_lba" | grep '^/SHARE/DATA/'))"
last_face=$(echo "$by_lba" | grep -n '^/images/' | tail -n 1 | cut -d: -f1)
first_data=$(echo "$by_lba" | grep -n '^/SHARE/DATA/' | head -n 1 | cut -d: -f1)
last_data=$(echo "$by_lba" | grep -n '^/SHARE/DATA/' | tail -n 1 | cut -d: -f1)
first_program=$(echo "$by_lba" | grep -n '^/SHARE/\(PROGRAMS\|INSTALL\)/' | head -n 1 | cut -d: -f1)
[ "$last_face" -lt "$first_data" ] && [ "$last_data" -lt "$first_program" ] ||
  fail "the faces, the program data and the program folders are not in that order"

mkdir "$work/back"
xorriso -osirrox on -indev "$work/sample.iso" -extract / "$work/back" >/dev/null 2>&1 || fail "extracting the image"
chmod -R u+w "$work/back"
diff -r "$sample" "$work/back" >/dev/null || fail "the files read back differ: $(diff -rq "$sample" "$work/back")"

echo "== the CD-R verdict at and around each limit"
source "$root/scripts/cdr-verdict.sh"
fits650="fits a 650 MB CD-R (and a 700 MB one)"
fits700="too big for a 650 MB CD-R; fits a 700 MB one"
fitsnone="too big for a 700 MB CD-R"
while read -r bytes expected; do
  case $expected in 650) want=$fits650 ;; 700) want=$fits700 ;; *) want=$fitsnone ;; esac
  got=$(cdr_verdict "$bytes")
  [ "$got" = "$want" ] || fail "an image of $bytes bytes: \"$got\", not \"$want\""
done <<TABLE
0 650
2048 650
$((333000 * 2048 - 1)) 650
$((333000 * 2048)) 650
$((333000 * 2048 + 1)) 700
$((333001 * 2048)) 700
$((360000 * 2048 - 1)) 700
$((360000 * 2048)) 700
$((360000 * 2048 + 1)) none
$((360001 * 2048)) none
$((400000 * 2048)) none
TABLE

echo "== a CD without AUTORUN.INF"
bare="$work/bare"
cp -r "$sample" "$bare"
rm "$bare/AUTORUN.INF"
before=$(folder_paths "$bare")
"$root/scripts/cdimage.sh" "$bare" "$work/bare.iso" >"$work/out.txt" 2>&1 || fail "cdimage.sh exit code $?"
grep -qx 'The folder has no AUTORUN.INF: the image gets one with \[autorun\] and open=install.exe' "$work/out.txt" ||
  fail "it does not say that it adds AUTORUN.INF"
[ "$(folder_paths "$bare")" = "$before" ] || fail "the CD folder was written to"
expected=$( (echo "$before"; echo /AUTORUN.INF) | LC_ALL=C sort)
joliet=$(image_paths "$work/bare.iso" norock)
[ "$joliet" = "$expected" ] || fail "Joliet names differ from the folder's and AUTORUN.INF:
$(diff <(echo "$expected") <(echo "$joliet"))"
mkdir "$work/bare-back"
xorriso -osirrox on -indev "$work/bare.iso" -extract /AUTORUN.INF "$work/bare-back/AUTORUN.INF" >/dev/null 2>&1 ||
  fail "extracting AUTORUN.INF"
printf '[autorun]\r\nopen=install.exe\r\n' | cmp -s - "$work/bare-back/AUTORUN.INF" ||
  fail "AUTORUN.INF reads $(cat -A "$work/bare-back/AUTORUN.INF")"

echo "== labels"
# title in INSTALL.DAT (empty: the sample's) | --label | volume id
while IFS='|' read -r title given want; do
  cd_folder=$sample
  if [ -n "$title" ]; then
    cd_folder="$work/titled"
    rm -rf "$cd_folder" && cp -r "$sample" "$cd_folder"
    { printf '%b' "$title"; sed -n '1s/^[^,]*//p' "$sample/INSTALL.DAT"; tail -n +2 "$sample/INSTALL.DAT"; } \
      >"$cd_folder/INSTALL.DAT"
  fi
  args=()
  [ -n "$given" ] && args=(--label "$given")
  rm -f "$work/label.iso"
  "$root/scripts/cdimage.sh" "$cd_folder" "$work/label.iso" "${args[@]}" >"$work/out.txt" 2>&1 ||
    { fail "label case '$title' '$given': exit code $?"; cat "$work/out.txt"; continue; }
  got=$(volume_id "$work/label.iso")
  echo "title '$title', --label '$given': $got"
  [ "$got" = "$want" ] || fail "title '$title', --label '$given': volume id '$got', wanted '$want'"
  grep -q "^Volume label: $want " "$work/out.txt" || fail "no line naming the label $want"
done <<'EOF'
|my cd-rom, 1 (1998)|MY_CD_ROM_1_1998
|short|SHORT
Caf\xe9 Collection -- 1999 Edition Part Two||CAF_COLLECTION_1999_EDITION_PART
Games & Tools 2000: the big disc||GAMES_TOOLS_2000_THE_BIG_DISC
EOF

echo "== a CD with errors"
bad="$work/bad"
cp -r "$sample" "$bad"
rm "$bad/SHARE/DATA/CHESS.BMP"
status=0
"$root/scripts/cdimage.sh" "$bad" "$work/bad.iso" >"$work/out.txt" 2>"$work/err.txt" || status=$?
cat "$work/err.txt"
[ "$status" -eq 1 ] || fail "exit code $status on a CD with errors"
grep -q 'SHARE\\DATA\\CHESS.BMP is missing \[missing-screenshot\]' "$work/err.txt" || fail "cdcheck's report is not shown"
[ ! -e "$work/bad.iso" ] || fail "an image was written from a CD with errors"

echo "== a CD with its own autorun.inf"
own="$work/own"
cp -r "$sample" "$own"
rm "$own/AUTORUN.INF"
printf '[autorun]\r\nopen=install.exe\r\nicon=install.exe\r\n' >"$own/autorun.inf"
"$root/scripts/cdimage.sh" "$own" "$work/own.iso" >"$work/out.txt" 2>&1 || fail "exit code $? with an autorun.inf"
! grep -q 'AUTORUN.INF' "$work/out.txt" || fail "it says it adds AUTORUN.INF to a CD that has one"
paths=$(image_paths "$work/own.iso" norock | grep -ix '/autorun.inf')
[ "$paths" = /autorun.inf ] || fail "the image holds '$paths', not the CD's own autorun.inf alone"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
