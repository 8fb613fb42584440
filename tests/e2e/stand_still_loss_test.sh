# A player who walks in among the creatures and stands still loses the level once: the failed
# dialog shows and the loss is reported a single time.
source "$(dirname "$0")/lib.sh"
{ consent_lines; cat <<'SCRIPT'; } >"$WORK/still.script"
wait-scene GamePlay
move 0 1 9
wait-frames 3600
expect-active LevelFailed
expect-inactive LevelComplete
quit
SCRIPT
run still --data-dir "$WORK/d" --scene GamePlay --level 3 --script "$WORK/still.script" \
  --log-file "$WORK/still.log" || fail "the standing player did not lose"
grep -q "Game loose being called multiple times !" "$WORK/still.log" &&
  fail "the loss was reported more than once"
echo "stand still: ok"
