# Shared by the package tests: builds the .deb with cpack from the finished build, so nothing
# is compiled again, into a temporary folder that the test removes.
source "$(dirname "${BASH_SOURCE[0]}")/../cli/common.sh"

# need TOOL...: skips the test, saying why, when a tool is not installed.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: the package is not tested" >&2; exit $SKIP; }
  done
}

# build_package CPACK BUILD_DIR VERSION WORK: prints the path of the package built in WORK.
build_package() {
  local cpack=$1 build=$2 version=$3 work=$4
  local deb
  deb=$work/lumavo_${version}_$(dpkg --print-architecture).deb
  "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 &&
    [[ -f $deb ]] || { cat "$work/cpack.log" >&2; echo "FAILED: cpack made no $(basename "$deb")" >&2; return 1; }
  echo "$deb"
}
