#!/usr/bin/env bash
# Where no window can be opened, lumavo says in one line what is missing and exits with 1,
# rather than letting Qt advise a reinstall and abort.
#
#   no-display-test.sh LUMAVO
set -uo pipefail
source "$(dirname "$0")/common.sh"
[[ $# -eq 1 && -x $1 ]] || { echo "usage: $0 LUMAVO_BINARY" >&2; exit 2; }
lumavo=$1

work=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-display.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
err=$work/stderr

# Each case: the environment, then what the line must name.
cases=(
  "|DISPLAY and WAYLAND_DISPLAY are unset"
  "DISPLAY=:4093|DISPLAY ':4093'"
  "WAYLAND_DISPLAY=nowhere|WAYLAND_DISPLAY 'nowhere'"
  "DISPLAY=:4093 WAYLAND_DISPLAY=nowhere|DISPLAY ':4093'"
  "QT_QPA_PLATFORM=bogus|plugin 'bogus'"
  "QT_QPA_PLATFORM=bogus DISPLAY=:4093|plugin 'bogus'"
)
for case in "${cases[@]}"; do
  environment=${case%%|*} named=${case#*|}
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime" $environment \
    timeout 20 "$lumavo" 2>"$err"
  status=$?
  check "[$environment] exits with 1, not $status" test $status -eq 1
  check "[$environment] says it in one line" one_line "$err"
  check "[$environment] names $named" says "$err" "$named"
  check "[$environment] gives no advice to reinstall" bash -c "! grep -q -i reinstall '$err'"
done
finish
