#!/usr/bin/env bash
# The package as a school installs it: its control fields, its file list, and the binary
# unpacked from it, run with the system's libraries only, so a file the package lacks fails here.
#
#   contents-test.sh CPACK BUILD_DIR VERSION METAINFO_NAME
set -uo pipefail
source "$(dirname "$0")/common.sh"
[[ $# -eq 4 ]] || { echo "usage: $0 CPACK BUILD_DIR VERSION METAINFO_NAME" >&2; exit 2; }
cpack=$1 build=$2 version=$3 metainfo=$4
need dpkg-deb dpkg

work=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
deb=$(build_package "$cpack" "$build" "$version" "$work") || exit 1

field() { dpkg-deb -f "$deb" "$1"; }
is() { [[ $1 == "$2" ]] || { echo "--- '$1' is not '$2'" >&2; return 1; }; }
has() { [[ $1 == *"$2"* ]] || { echo "--- '$2' not in '${1:0:100}...'" >&2; return 1; }; }
for pair in "Package|lumavo" "Version|$version" "Section|education" "Architecture|$(dpkg --print-architecture)"; do
  check "control field ${pair%%|*}" is "$(field "${pair%%|*}")" "${pair#*|}"
done
addressed() { [[ $1 =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || { echo "--- '$1' is not 'Name <e-mail>'" >&2; return 1; }; }
check "a maintainer with an address" addressed "$(field Maintainer)"
check "a description beyond its summary" test "$(field Description | wc -l)" -gt 2
# The libraries the binary links, found by shlibdeps, and the packages of Qt's plugins.
for package in libc6 libqt6core6 libqt6gui6 libqt6svg6 libqt6multimedia6; do
  check "depends on $package" has "$(field Depends)" "$package"
done

listing=$work/listing
dpkg-deb -c "$deb" >"$listing"
files=(
  usr/bin/lumavo
  usr/share/applications/lumavo.desktop
  usr/share/icons/hicolor/scalable/apps/lumavo.svg
  usr/share/icons/hicolor/256x256/apps/lumavo.png
  "usr/share/metainfo/$metainfo"
  usr/share/man/man1/lumavo.1.gz
  usr/share/doc/lumavo/copyright
  usr/share/doc/lumavo/changelog.gz
)
for file in "${files[@]}"; do check "holds /$file" grep -q " \./$file\$" "$listing"; done
check "holds the fonts' licences" grep -q ' \./usr/share/doc/lumavo/fonts/.*\.copyright$' "$listing"
check "everything under /usr, owned by root" bash -c "! awk '\$2 != \"root/root\" || \$6 !~ /^\\.\\/usr\\//' '$listing' | grep ."

root=$work/root
dpkg-deb -x "$deb" "$root"
lumavo=$root/usr/bin/lumavo
check "--version prints the project's version" is "$("$lumavo" --version)" "lumavo $version"
mkdir -m 700 "$work/home"
HOME=$work/home XDG_RUNTIME_DIR=$work/home timeout 60 "$lumavo" render -o "$work/photo.png" --size 320x200 \
  --mode shutter --shutter 1/8 2>"$work/render.log"
status=$?
check "render exits with 0, not $status" test $status -eq 0
check "render writes a PNG" bash -c "[[ \$(head -c 8 '$work/photo.png' | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]]"

for file in usr/share/man/man1/lumavo.1.gz usr/share/doc/lumavo/changelog.gz; do
  check "/$file is whole" gzip -t "$root/$file"
done
man=$(gzip -dc "$root/usr/share/man/man1/lumavo.1.gz")
check "the manual page names the version" has "$man" "\"Lumavo $version\""
# Every option --help lists, in roff as the manual page writes it.
while read -r name; do
  check "the manual page explains $name" has "$man" "\\fB${name//-/\\-}\\fR"
done < <("$lumavo" --help | grep -oE '^  (-[-a-z]+)(, -[-a-z]+)?' | tr -d ' ' | tr ',' '\n' | sort -u)
check "the changelog is of this version" has "$(gzip -dc "$root/usr/share/doc/lumavo/changelog.gz" | head -1)" "lumavo ($version)"
check "the AppStream release is this version" grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$metainfo"
finish
