# The real window under Xvfb: the main menu, the character selection and a running level are
# drawn with real content.
source "$(dirname "$0")/lib.sh"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
[ -n "$CHECK" ] || { echo "no screenshot checker in this build"; exit 77; }
# Mesa and D-Bus keep allocations until the process exits; in sanitizer builds leak reports
# would only name them, so leaks are not checked for this run (memory errors still are).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
{ consent_lines; cat <<SCRIPT; } >"$WORK/window.script"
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
# Touch in play: the on-screen pause button (right edge, a fifth of the way down) opens the
# pause menu over the level.
{ consent_lines; cat <<SCRIPT; } >"$WORK/touch.script"
wait-scene GamePlay
wait 2
tap 1222 144
wait-frames 5
screenshot $WORK/paused.png
quit
SCRIPT
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$GAME" --data-dir "$WORK/t" --resolution 1280x720 --scene GamePlay --level 3 --character 1 \
  --script "$WORK/touch.script" >"$WORK/touch.out" 2>&1 || { cat "$WORK/touch.out" >&2; fail "the touch run failed"; }
"$CHECK" "$WORK/paused.png" --color 0.2,0.3,0.1,0.04=38,38,46~40 \
  || fail "a tap on the touch pause button did not open the pause menu"

# No display, or no OpenGL 3.3 / ES 3.0: one clear line and status 2, no invisible window.
if [ ! -e /dev/dri ]; then
  set +e
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$GAME" --data-dir "$WORK/n" --seconds 2 \
    >"$WORK/nodisplay.out" 2>&1
  rc=$?
  set -e
  [ $rc -eq 2 ] || fail "without a display the game exited $rc, not 2"
  grep -q "no display" "$WORK/nodisplay.out" || fail "without a display the game did not say so"
fi
set +e
MESA_GL_VERSION_OVERRIDE=2.1 MESA_GLES_VERSION_OVERRIDE=2.0 xvfb-run -a -s "-screen 0 640x480x24" \
  "$GAME" --data-dir "$WORK/g" --seconds 2 --log-file "$WORK/oldgl.log" >"$WORK/oldgl.out" 2>&1
rc=$?
set -e
if [ $rc -ne 0 ] || grep -q "Mesa" "$WORK/oldgl.log"; then  # the override binds Mesa only
  [ $rc -eq 2 ] || fail "with an old OpenGL the game exited $rc, not 2"
  grep -q "neither OpenGL 3.3 nor OpenGL ES 3.0" "$WORK/oldgl.out" || fail "no clear line about OpenGL"
  [ "$(grep -vc '^ALSA' "$WORK/oldgl.out")" -eq 1 ] || fail "more than one line about OpenGL"
fi
echo "window flow: ok"
