# The real window under Xvfb: the main menu, the character selection and a running level are
# drawn with real content.
source "$(dirname "$0")/lib.sh"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
[ -n "$CHECK" ] || { echo "no screenshot checker in this build"; exit 77; }
# Mesa and D-Bus keep allocations until the process exits; in sanitizer builds leak reports
# would only name them, so leaks are not checked for this run (memory errors still are).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
cat >"$WORK/window.script" <<SCRIPT
wait-scene MainMenu
wait 1
screenshot $WORK/menu.png
click PlayBtn
wait-scene PlayerSelection
wait 1
screenshot $WORK/characters.png
click PlayLevel
wait-scene LevelSelection
wait 0.5
click PlayLevel(1)
wait-scene GamePlay
wait 8
click CloseAd
wait 4
screenshot $WORK/level.png
quit
SCRIPT
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$GAME" --data-dir "$WORK/d" --resolution 1280x720 --script "$WORK/window.script" \
  >"$WORK/window.out" 2>&1 || { cat "$WORK/window.out" >&2; fail "the windowed run failed"; }
for shot in menu characters level; do
  [ -s "$WORK/$shot.png" ] || fail "no $shot screenshot"
done
# The play button sits where the menu's layout puts it: ember orange in the middle of the screen.
"$CHECK" "$WORK/menu.png" --varied 0,0,1,1 --color 0.42,0.4,0.16,0.06=242,128,31~60 \
  --differs 0.42,0.4,0.16,0.06:0.03,0.4,0.16,0.06 || fail "the menu screenshot is wrong"
"$CHECK" "$WORK/characters.png" --varied 0,0,1,1 || fail "the character screenshot is blank"
# Sky above, ground below: the top band and the bottom band of the view differ.
"$CHECK" "$WORK/level.png" --varied 0,0,1,1 --differs 0,0.12,1,0.15:0,0.8,1,0.12 \
  || fail "the level shows no sky above ground"
echo "window flow: ok"
