# The survivor (the third character) wins the hunts: on the way the bot crafts, eats, gathers,
# builds, sleeps and dies once in the embers, and comes back with full vitals.
source "$(dirname "$0")/lib.sh"
for level in 3 5 6; do
  log="$WORK/level$level.log"
  run "level$level" --data-dir "$WORK/d$level" --scene GamePlay --level "$level" --character 3 \
    --autoplay --seconds 900 --log-file "$log" || fail "level $level was not won by the survivor"
  for chore in "survivor crafted" "survivor ate" "survivor gathered" "survivor built" \
    "survivor slept" "survivor died in the embers" "with 100 health"; do
    has_line "$log" "$chore"
  done
done
echo "survivor hunts: ok"
