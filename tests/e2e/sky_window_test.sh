# The living sky in the real window: one level at four hours and in rain looks plainly
# different each time (mean colours apart, noon the brightest, night the darkest), and an
# upright screen shows it too.
source "$(dirname "$0")/lib.sh"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
[ -n "$CHECK" ] || { echo "no screenshot checker in this build"; exit 77; }
bash "$HERE/../../scripts/sky_shots" "$GAME" "$WORK/shots" 4 >"$WORK/shots.out" 2>&1 \
  || { cat "$WORK/shots.out" >&2; fail "the sky screenshots were not taken"; }
S="$WORK/shots"
shots=(h06 h12 h18 h23 rain)
for shot in "${shots[@]}" portrait_h18; do
  "$CHECK" "$S/$shot.png" --varied 0,0,1,1 || fail "the $shot screenshot is blank"
done
for ((i = 0; i < ${#shots[@]}; ++i)); do
  for ((j = i + 1; j < ${#shots[@]}; ++j)); do
    "$CHECK" "$S/${shots[i]}.png" --mean-differs "$S/${shots[j]}.png~20" \
      || fail "${shots[i]} and ${shots[j]} look alike"
  done
done
for other in h06 h18 h23 rain; do
  "$CHECK" "$S/h12.png" --brighter-than "$S/$other.png" || fail "noon is not brighter than $other"
done
for other in h06 h18; do
  "$CHECK" "$S/$other.png" --brighter-than "$S/h23.png" || fail "$other is not brighter than night"
done
# Sky above ground, upright too.
"$CHECK" "$S/portrait_h18.png" --differs 0,0.1,1,0.15:0,0.85,1,0.1 \
  || fail "the upright shot shows no sky above ground"
echo "sky window: ok"
