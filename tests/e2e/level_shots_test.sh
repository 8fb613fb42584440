# Every level in the real window, landscape and upright, at its start and in the fight: each
# frame shows a world, not flat planes (more than a set number of distinct colours and edges in
# the view between the HUD's bands), and the HUD's health bar and ammo panel stand where the
# layout of that screen shape puts them (upright, the health bar below the banner's strip). The
# survivor's shot shows its vitals panel and hotbar.
# (Flat planes under plain light, as the first renderer drew them, show about 400 colours and
# 1.4% edges here; this one 1300 or more and 3.5% or more.)
# The shots stay in the build folder (screenshots/levels) for a person to look at.
source "$(dirname "$0")/lib.sh"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
[ -n "$CHECK" ] || { echo "no screenshot checker in this build"; exit 77; }
S="$(dirname "$GAME")/screenshots/levels"
# A sanitized build takes a hunt and the tutorial only: its frames are many times slower.
levels="1 2 3 4 5 6"
[ -n "${EW_SANITIZED:-}" ] && levels="1 3"
LEVELS="$levels" bash "$HERE/../../scripts/level_shots" "$GAME" "$S" >"$WORK/shots.out" 2>&1 \
  || { cat "$WORK/shots.out" >&2; fail "the level screenshots were not taken"; }
world="--colors 0,0.3,1,0.5=800 --edges 0,0.3,1,0.5=0.025"
for level in $levels; do
  for moment in start fight; do
    shot="$S/level${level}_landscape_$moment.png"
    # shellcheck disable=SC2086
    "$CHECK" "$shot" $world --color 0.16,0.05,0.1,0.02=90,215,90 \
      --color 0.67,0.03,0.13,0.06=34,33,35~30 || fail "$shot"
    shot="$S/level${level}_upright_$moment.png"
    # shellcheck disable=SC2086
    "$CHECK" "$shot" $world --color 0.24,0.062,0.2,0.01=90,215,90 \
      --color 0.63,0.115,0.34,0.035=34,33,35~30 || fail "$shot"
  done
done
# shellcheck disable=SC2086
"$CHECK" "$S/survivor_axe.png" $world --color 0.1,0.245,0.1,0.015=204,56,51 \
  --color 0.35,0.9,0.3,0.07=38,33,28~30 || fail "the survivor's shot"
echo "level shots: ok"
