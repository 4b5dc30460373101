#!/bin/bash
# The sample CD as a real disc: makes its image with scripts/cdimage.sh,
# mounts the image read-only with fuseiso (the kernel here has no iso9660
# driver, so a loop mount fails) and runs the Windows test that maps the mount
# as CD-ROM drive D: and drives the program from there. The mount is undone
# whatever happens; a failed mount fails the test and says why.
# Usage: cdrom_test.sh SAMPLE-CD-FOLDER CD-DRIVE-TESTS.EXE (with CDCHECK_EXE
# and a Wine prefix).
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
sample=$1
tests_exe=$2
# Below the run's folder when there is one, so that wine_env_stop finds a
# mount that outlives a killed test.
work=$(mktemp -d "${WINE_ENV_DIR:-${TMPDIR:-/tmp}}/cdrom-test.XXXXXX")
mount="$work/cd"
unmount() {
  # The drive's own Wine goes first, so that nothing holds the mount.
  wine_env_stop
  if mountpoint -q "$mount" 2>/dev/null; then
    fusermount -u "$mount" 2>/dev/null || fusermount -uz "$mount" 2>/dev/null ||
      echo "cdrom_test: $mount could not be unmounted" >&2
  fi
  rm -rf --one-file-system "$work"
}
trap unmount EXIT
trap 'exit 130' INT TERM

# The CD-ROM drive, its registry value and the mount manager's device for it
# live in a prefix and on a display of their own: a test that ran after it
# in the shared prefix was once seen to hang at its exit.
source "$root/scripts/wine-env.sh"
wine_env_start || { echo "FAILED: no Wine prefix for the CD-ROM drive"; exit 1; }
wine_env_warm_up "$tests_exe" --gtest_list_tests

"$root/scripts/cdimage.sh" "$sample" "$work/sample.iso" || { echo "FAILED: the image could not be made"; exit 1; }

mkdir "$mount"
command -v fuseiso >/dev/null || { echo "FAILED: fuseiso is missing (scripts/setup.sh installs it)"; exit 1; }
[ -e /dev/fuse ] || { echo "FAILED: there is no /dev/fuse, so fuseiso cannot mount the image"; exit 1; }
if ! fuseiso "$work/sample.iso" "$mount" 2>"$work/fuseiso.txt"; then
  echo "FAILED: fuseiso could not mount the image: $(cat "$work/fuseiso.txt")"
  exit 1
fi
if ! mountpoint -q "$mount" || [ ! -f "$mount/INSTALL.DAT" ]; then
  echo "FAILED: the image did not show at $mount after fuseiso ($(cat "$work/fuseiso.txt"))"
  exit 1
fi
echo "The image is mounted at $mount"

TEST_CD_MOUNT=$(winepath -w "$mount" 2>/dev/null) wine "$tests_exe"
