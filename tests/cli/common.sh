# Shared by the command-line tests: checks that say what failed, and a way to run a program
# as an ordinary user, because permissions do not stop root and CI runs as root.
readonly SKIP=77
failures=0

check() {  # check DESCRIPTION COMMAND...
  local what=$1; shift
  if ! "$@"; then echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

one_line() { [[ $(wc -l <"$1") -eq 1 ]] || { echo "--- stderr:" >&2; cat "$1" >&2; return 1; }; }
says() { grep -q -- "$2" "$1" || { echo "--- wanted '$2' in:" >&2; cat "$1" >&2; return 1; }; }

# unprivileged PROGRAM ARGS...: runs PROGRAM as nobody when this is root, from a copy that
# nobody can reach, with a home of its own; otherwise runs it as it is.
unprivileged() {
  local program=$1; shift
  if [[ $(id -u) -ne 0 ]]; then "$program" "$@"; return; fi
  command -v setpriv >/dev/null || return $SKIP
  local place
  place=$(mktemp -d "${TMPDIR:-/tmp}/lumavo-unprivileged.XXXXXX")
  chmod 755 "$place"
  cp "$program" "$place/" && mkdir -m 700 "$place/home" && chown 65534:65534 "$place/home" || return 1
  local status=0
  (cd "$place" && HOME=$place/home XDG_RUNTIME_DIR=$place/home TMPDIR=$place/home \
     setpriv --reuid=65534 --regid=65534 --clear-groups "./$(basename "$program")" "$@") || status=$?
  rm -rf "$place"
  return $status
}

finish() { ((failures == 0)) || { echo "$failures check(s) failed" >&2; exit 1; }; }
