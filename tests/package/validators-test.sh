#!/usr/bin/env bash
# The package and the metadata in it as Debian's and the desktop's own tools see them: lintian
# reports no error, appstreamcli and desktop-file-validate accept the AppStream file and the
# desktop entry. Offline, since the addresses of a build that was given none lie under .example.
#
#   validators-test.sh CPACK BUILD_DIR VERSION METAINFO_NAME
set -uo pipefail
source "$(dirname "$0")/common.sh"
[[ $# -eq 4 ]] || { echo "usage: $0 CPACK BUILD_DIR VERSION METAINFO_NAME" >&2; exit 2; }
cpack=$1 build=$2 version=$3 metainfo=$4
need dpkg-deb dpkg lintian appstreamcli desktop-file-validate

work=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
deb=$(build_package "$cpack" "$build" "$version" "$work") || exit 1
dpkg-deb -x "$deb" "$work/root"

lintian_errors() {
  lintian --no-tag-display-limit "$deb" >"$work/lintian.log" 2>&1
  cat "$work/lintian.log"
  ! grep -q '^E: ' "$work/lintian.log"
}
check "lintian reports no error" lintian_errors
check "appstreamcli accepts the metadata" appstreamcli validate --no-net "$work/root/usr/share/metainfo/$metainfo"
check "desktop-file-validate accepts the entry" desktop-file-validate "$work/root/usr/share/applications/lumavo.desktop"
finish
