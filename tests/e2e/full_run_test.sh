# The bot plays the usual run from the splash; the won level is saved and offered next time.
source "$(dirname "$0")/lib.sh"
run bot --data-dir "$WORK/d" --autoplay --seconds 900
for s in SplashScreen MainMenu PlayerSelection LevelSelection GamePlay; do
  has_line "$WORK/bot.out" "autoplay: scene $s"
done
has_line "$WORK/bot.out" "level won, saved, back in the main menu"
grep -q '"Level": 2,' "$WORK/d/SavedGame.json" || fail "the save file does not hold Level 2"
cat >"$WORK/next.script" <<'SCRIPT'
wait-scene MainMenu
click PlayBtn
wait-scene PlayerSelection
click PlayLevel
wait-scene LevelSelection
expect-interactable PlayLevel(2)
expect-not-interactable PlayLevel(3)
quit
SCRIPT
run next --data-dir "$WORK/d" --script "$WORK/next.script"
echo "full run: ok"
