#!/bin/sh
# Runs make on a machine that may not have it yet, as a fresh Debian has not: installs what
# building needs, make among it, then hands over.  ./make.sh run, ./make.sh test, ...
set -eu
cd "$(dirname "$0")"
command -v make >/dev/null 2>&1 || ./scripts/install-deps.sh
exec make "$@"
