#!/bin/bash
# The two programs that ship on the CD: stripped of symbols, with no link
# time in their PE header, linked again from the same objects they come out
# byte for byte the same, unwinding as the linker made them, and each is no
# larger than the README says (the loader reads all of it from the drive
# before the first screen). Usage:
# shipped_programs_test.sh BUILD-FOLDER
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/shipped.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# "install.exe and cdcheck.exe are each at most N bytes", in the README.
limit=$(sed -n 's/.*`install.exe` and `cdcheck.exe` are each at most \([0-9,]*\) bytes.*/\1/p' \
  "$source/README.md" | head -n 1 | tr -d ,)
[ -n "$limit" ] || fail "the README states no size limit for the shipped programs"

for program in app/install_exe:install cdcheck/cdcheck_exe:cdcheck; do
  target=${program%%:*} name=${program##*:}
  before=$failures
  exe="$build/$name.exe"
  [ -f "$exe" ] || { fail "$exe is missing"; continue; }
  i686-w64-mingw32-nm "$exe" 2>&1 | grep -q 'no symbols' || fail "$name.exe has symbols"
  stamp=$(i686-w64-mingw32-objdump -p "$exe" | sed -n 's/^Time\/Date[[:space:]]*//p')
  [ "$stamp" = "Thu Jan  1 00:00:00 1970" ] || fail "$name.exe carries a link time: $stamp"
  ! i686-w64-mingw32-objdump -h "$exe" | grep -q '\.debug' || fail "$name.exe has debug sections"

  # The link again, as the build ran it, into another file.
  folder="$build/${target%%/*}"
  link=$(tail -n 1 "$folder/CMakeFiles/${target##*/}.dir/link.txt")
  link=${link/-o ..\/$name.exe/-o $work\/$name.exe}
  link=$(printf '%s' "$link" | sed -e 's/-Wl,--out-implib,[^ ]*//')
  (cd "$folder" && eval "$link") || { fail "linking $name.exe again failed"; continue; }
  # The build's own steps after the link, which merge the unwind tables'
  # CIEs and set the run-from-swap flags. The merge must leave every unwind
  # entry as the linker made it, but for where it lies.
  cp "$work/$name.exe" "$work/$name.linked.exe"
  python3 "$source/cmake/MergeUnwindCies.py" "$work/$name.exe" || { fail "merging the CIEs again failed"; continue; }
  python3 "$source/tests/build/unwind_tables_equal.py" "$work/$name.linked.exe" "$work/$name.exe" >/dev/null ||
    fail "$name.exe unwinds otherwise once its CIEs are merged: $(python3 "$source/tests/build/unwind_tables_equal.py" "$work/$name.linked.exe" "$work/$name.exe")"
  python3 "$source/cmake/RunFromSwap.py" "$work/$name.exe" || { fail "setting the flags again failed"; continue; }
  cmp -s "$exe" "$work/$name.exe" || fail "$name.exe linked again differs: $(cmp "$exe" "$work/$name.exe")"
  size=$(stat -c %s "$exe")
  [ -z "$limit" ] || [ "$size" -le "$limit" ] || fail "$name.exe is $size bytes, more than the README's $limit"
  [ "$failures" -eq "$before" ] &&
    echo "$name.exe: $size bytes (at most ${limit:-?}), stripped, no link time, the same when linked again"
done

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
