# A player who stands still where the hunt starts is found by the creatures and killed: the
# level is lost once, with the failed dialog up and the loss reported a single time.
source "$(dirname "$0")/lib.sh"
{ consent_lines; cat <<'SCRIPT'; } >"$WORK/still.script"
wait-scene GamePlay
wait-frames 9000
expect-active LevelFailed
expect-inactive LevelComplete
quit
SCRIPT
for level in 3 5 6; do
  run "still$level" --data-dir "$WORK/d$level" --scene GamePlay --level "$level" \
    --script "$WORK/still.script" --log-file "$WORK/still$level.log" ||
    fail "the standing player did not lose level $level"
  grep -q "Game loose being called multiple times !" "$WORK/still$level.log" &&
    fail "the loss of level $level was reported more than once"
done
echo "stand still: ok"
