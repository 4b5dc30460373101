#!/bin/bash
# Benchmarks of the start program (not tests): start-up on large catalogs
# against a bare sorted list box, screen switches against a repaint,
# pictures against a memory copy, copy and delete against xcopy, robocopy,
# cp -r and rmdir, and the peak working set. One line per figure: the
# median time, its reference and their ratio, with the goal where there is
# one. Runs on a private Wine prefix and display like the tests.
#
#   scripts/bench.sh           the full run (about 15 minutes)
#   scripts/bench.sh --quick   smaller catalogs and tree, fewer runs
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

counts=(30000 100000)
runs=5
trips=200
tree_files=2000
tree_bytes=200000000
if [ "${1:-}" = "--quick" ]; then
  counts=(3000 10000)
  runs=3
  trips=50
  tree_files=200
  tree_bytes=20000000
elif [ -n "${1:-}" ]; then
  echo "usage: $0 [--quick]" >&2
  exit 2
fi

"$root/scripts/setup.sh"
mkdir -p "$root/build"
"$root/scripts/build.sh" >"$root/build/build.log" 2>&1 || { tail -40 "$root/build/build.log"; exit 1; }

source "$root/scripts/wine-env.sh"
trap wine_env_stop EXIT
wine_env_start 1024x768
wine_env_warm_up "$root/build/win32/tests/unit_tests.exe" --gtest_list_tests

bench="$root/build/win32/tests/bench.exe"
exe=$(winepath -w "$root/build/win32/install.exe")
sample=$(winepath -w "$root/build/sample-cd")
work_host="$WINEPREFIX/drive_c/bench"
work='C:\bench'
mkdir -p "$work_host"

echo "Start-up, list box fill and memory (median of $((runs * 3)) each):"
wine "$bench" startup "$exe" "$sample" "$work" "${counts[@]}" --runs "$runs"

echo "Screen switching:"
wine "$bench" switch "$exe" "$sample" --trips "$trips"

echo "Pictures (median of $((runs * 4))):"
wine "$bench" pictures "$work\\pictures" --runs "$runs"

echo "Copy and delete of $tree_files files, $tree_bytes bytes in 20 folders (median of $runs):"
source_win=$(wine "$bench" make-tree "$sample" "$work" "$tree_files" "$tree_bytes" | tr -d '\r')
source_host=$(winepath -u "$source_win")
sync  # the new tree is on the disk before anything is timed
samples=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  cp -r "$source_host" "$work_host/cp$i"
  samples+=($(( ($(date +%s%N) - start) / 1000000 )))
  rm -rf "$work_host/cp$i"
done
sync
cp_ms=$(printf '%s\n' "${samples[@]}" | sort -n | sed -n "$(( (runs + 1) / 2 ))p")
wine "$bench" copy "$exe" "$work" --runs "$runs" --cp-ms "$cp_ms"

rm -rf "$work_host"
