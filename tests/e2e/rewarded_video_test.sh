# A rewarded video from the main menu pays exactly 100 coins, shown on the menu.
source "$(dirname "$0")/lib.sh"
{ consent_lines; cat <<'SCRIPT'; } >"$WORK/reward.script"
wait-scene MainMenu
wait 1
expect-text Show_conins_text 0
click ShowRewardedVideo
wait 20
expect-log Rewarded video Completed
expect-text Show_conins_text 100
quit
SCRIPT
run reward --data-dir "$WORK/d" --script "$WORK/reward.script" --log-file "$WORK/r.log"
[ "$(grep -c 'Rewarded video Completed' "$WORK/r.log")" -eq 1 ] || fail "paid more than once"
# The balance outlives the process.
printf 'wait-scene MainMenu\nwait-frames 2\nexpect-text Show_conins_text 100\n' >"$WORK/again.script"
run again --data-dir "$WORK/d" --script "$WORK/again.script"
echo "rewarded video: ok"
