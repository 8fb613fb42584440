# A quarter of an hour of play, headless and fast: menus, a level won again and again, pauses and
# the way back, asking for an interstitial at every moment the game names. The ad server's pacing
# shows one at most every 90 s of real time (the headless clock: the frames' own time), none
# before the first level is played, and the game goes on unhindered when none comes.
source "$(dirname "$0")/lib.sh"
{
  consent_lines
  echo "wait-scene MainMenu"
  for i in $(seq 1 40); do
    cat <<'ROUND'
click PlayBtn
wait-scene PlayerSelection
click BackBtn
dismiss-ads
wait-scene MainMenu
click PlayBtn
wait-scene PlayerSelection
click PlayLevel
wait-scene LevelSelection
click PlayLevel(1)
dismiss-ads
wait-scene GamePlay
dismiss-ads
click ShowInstruction(1)
wait-active ShowInstruction(2)
click ShowInstruction(2)
wait-active ShowInstruction(3)
click ShowInstruction(3)
wait 3.5
click PauseGame
dismiss-ads
click ResumeGame
move 0 1 9
wait-active NextLevel
wait-real 2.5
dismiss-ads
click MainMenu
dismiss-ads
wait-scene MainMenu
ROUND
  done
} >"$WORK/session.script"
# The run stops after 15 minutes of frames, whichever round it is in.
run session --data-dir "$WORK/d" --frame-time 0.05 --seconds 930 --script "$WORK/session.script" \
  --log-file "$WORK/session.log" || fail "the session did not run through"
asked=$(grep -c "showing interstitial with AdUnit: " "$WORK/session.log")
mapfile -t shown < <(sed -n 's/.*Ads SDK: interstitial shown at \([0-9.]*\) s.*/\1/p' "$WORK/session.log")
echo "interstitials asked for: $asked, shown: ${#shown[@]} at ${shown[*]}"
[ "${#shown[@]}" -ge 8 ] || fail "too few interstitials in 15 minutes: ${#shown[@]}"
[ "$asked" -gt "$((2 * ${#shown[@]}))" ] || fail "the game did not ask at every moment ($asked)"
for ((i = 1; i < ${#shown[@]}; ++i)); do
  awk -v a="${shown[i - 1]}" -v b="${shown[i]}" 'BEGIN { exit !(b - a >= 90) }' ||
    fail "interstitials at ${shown[i - 1]} s and ${shown[i]} s are closer than 90 s"
done
awk -v last="${shown[${#shown[@]} - 1]}" 'BEGIN { exit !(last >= 800) }' ||
  fail "the session did not last a quarter of an hour"
echo "ad pacing: ok"
