# Shared by the end-to-end tests: $GAME is the executable, $HERE this folder, $WORK a fresh
# temporary folder removed on exit.
set -euo pipefail
GAME="$1"
HERE="$2"
CHECK="${3:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# run NAME ARGS...: runs the game headless, keeps its output in $WORK/NAME.out
run() {
  local name="$1"
  shift
  "$GAME" --headless "$@" >"$WORK/$name.out" 2>&1 || {
    local rc=$?
    cat "$WORK/$name.out" >&2
    return $rc
  }
}

has_line() {  # has_line FILE TEXT: a line containing TEXT
  grep -qF -- "$2" "$1" || fail "$1 has no line with: $2"
}

# The lines a script starts with on a fresh data folder: the first start asks the advertising
# consent question before anything else, and the player answers it (accept unless told decline).
consent_lines() {
  if [ "${1:-accept}" = decline ]; then
    printf 'wait-active ConsentDecline\nclick ConsentDecline\n'
  else
    printf 'wait-active ConsentAccept\nclick ConsentAccept\n'
  fi
}
