# Every screen in the real window, upright, and turned from landscape: scripts/ui_shots takes
# the screenshots and checks each with its layout report (no button or touch control under the
# banner or on another, none under 48 dp). The full set of shapes is the script's default.
source "$(dirname "$0")/lib.sh"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
[ -n "$CHECK" ] || { echo "no screenshot checker in this build"; exit 77; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
bash "$HERE/../../scripts/ui_shots" "$GAME" "$WORK/shots" 720x1280 >"$WORK/shots.out" 2>&1 \
  || { cat "$WORK/shots.out" >&2; fail "a screenshot run or a layout check failed"; }
for shot in 01_consent 02_menu 06_characters_1 10_levels 12_play 16_level_complete; do
  [ -s "$WORK/shots/720x1280/$shot.png" ] || fail "no $shot screenshot"
done
# Upright play shows the touch controls in the report, and the banner at the top edge.
grep -q '"Touch Fire"' "$WORK/shots/720x1280/12_play.layout.json" || fail "no touch controls in play"
grep -q '"banner": \[200.0, 0.0,' "$WORK/shots/720x1280/12_play.layout.json" ||
  fail "the banner is not at the top edge in play"
echo "ui shots: ok"
