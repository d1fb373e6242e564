#!/usr/bin/env bash
# Runs a test program as an ordinary user, so that tests of permissions run where CI is root.
#
#   as-ordinary-user.sh PROGRAM ARGS...
set -uo pipefail
source "$(dirname "$0")/common.sh"
[[ $# -ge 1 && -x $1 ]] || { echo "usage: $0 PROGRAM ARGS..." >&2; exit 2; }
unprivileged "$@"
