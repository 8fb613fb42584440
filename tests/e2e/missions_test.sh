# The bot wins every level from an empty data folder and each rewarding level logs its reward;
# hunts count kills and complete by them.
source "$(dirname "$0")/lib.sh"
hunts=0
for level in 1 2 3 4 5 6; do
  log="$WORK/level$level.log"
  run "level$level" --data-dir "$WORK/d$level" --scene GamePlay --level "$level" --autoplay \
    --seconds 900 --log-file "$log" || fail "level $level was not won"
  has_line "$log" "[info] Loaded scene GamePlay"
  # Every level after the tutorial gives rewards: the win logs the bracket reached.
  [ "$level" -eq 1 ] || has_line "$log" "[info] Reward # 0-> "
  if grep -q '^\[info\] Die$' "$log"; then
    hunts=$((hunts + 1))
    has_line "$log" "[info] Count Is:"
  fi
done
grep -q '"Level": 2,' "$WORK/d1/SavedGame.json" || fail "winning level 1 did not save Level 2"
[ $hunts -ge 1 ] || fail "no level had a kill"
echo "missions: ok ($hunts hunts)"
