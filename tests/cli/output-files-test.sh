#!/usr/bin/env bash
# What `render` and `screenshot` leave behind when their output cannot be written: the file
# that was there, untouched; no directories made for it; one line saying why.
#
#   output-files-test.sh LUMAVO
set -uo pipefail
source "$(dirname "$0")/common.sh"
[[ $# -eq 1 && -x $1 ]] || { echo "usage: $0 LUMAVO_BINARY" >&2; exit 2; }
lumavo=$(realpath "$1")

work=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-output.XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
err=$work/stderr

# A full disk: a 64 KB tmpfs in a mount namespace of this test's own, holding a file to keep.
full_disk() {
  local disk=$work/disk
  mkdir -p "$disk"
  unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs "$1"' _ "$disk" 2>/dev/null || return $SKIP
  unshare -m bash -c '
    disk=$1 lumavo=$2 err=$3
    mount -t tmpfs -o size=64k tmpfs "$disk" || exit 77
    head -c 3000 /dev/urandom >"$disk/keep.png"
    before=$(md5sum <"$disk/keep.png")
    for command in "render -o $disk/keep.png" "screenshot -o $disk/keep.png" "render -o $disk/new/deeper/photo.png"; do
      "$lumavo" $command 2>"$err" && { echo "succeeded on a full disk: $command" >&2; exit 1; }
      [[ $(wc -l <"$err") -eq 1 ]] && grep -q "no space left on device" "$err" || { cat "$err" >&2; exit 1; }
      [[ $(md5sum <"$disk/keep.png") == "$before" ]] || { echo "keep.png changed: $command" >&2; exit 1; }
      [[ $(ls -A "$disk") == keep.png ]] || { ls -la "$disk" >&2; exit 1; }
    done' _ "$disk" "$lumavo" "$err"
}
full_disk
case $? in
  0) ;;
  "$SKIP") echo "no tmpfs can be mounted here: the full-disk case is left out" ;;
  *) echo "FAILED: a full disk" >&2; failures=$((failures + 1)) ;;
esac

# Paths that cannot be written fail before the work, with their reason.
mkdir "$work/folder.png"
: >"$work/plain"
for case in "$work/folder.png|is a directory" "$work/plain/photo.png|is not a directory"; do
  path=${case%%|*} reason=${case#*|}
  for command in render screenshot; do
    "$lumavo" "$command" -o "$path" 2>"$err"
    check "$command -o $path exits 1" test $? -eq 1
    check "$command -o $path says '$reason' in one line" one_line "$err"
    check "$command -o $path says '$reason'" says "$err" "$reason"
  done
done

# A directory and a file the user may not write to, as an ordinary user.
mkdir -m 755 "$work/locked"
echo keep >"$work/locked/keep.png"
for case in "keep.png|is not writable" "new.png|ermission denied" "new/photo.png|ermission denied"; do
  path=$work/locked/${case%%|*} reason=${case#*|}
  unprivileged "$lumavo" render -o "$path" 2>"$err"
  status=$?
  if [[ $status -eq $SKIP ]]; then echo "no way to run as an ordinary user: the permission cases are left out"; break; fi
  check "render -o $path exits 1" test $status -eq 1
  check "render -o $path says why in one line" one_line "$err"
  check "render -o $path says '$reason'" says "$err" "$reason"
done
check "the locked file is kept" test "$(cat "$work/locked/keep.png")" = keep
check "nothing is added to the locked directory" test "$(ls -A "$work/locked")" = keep.png

# And a write that works replaces the file whole.
check "render replaces a file" "$lumavo" render -o "$work/plain.png"
check "the file is a PNG" bash -c "head -c 8 '$work/plain.png' | od -c | grep -q 'P   N   G'"
check "no temporary file stays" test "$(ls "$work" | grep -c '^plain.png.')" -eq 0
finish
