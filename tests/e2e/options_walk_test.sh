#!/usr/bin/env bash
# The options screen walked end to end with the gamepad's moves alone, every setting changed;
# a second run on the same data folder finds each one stored and in force (look speeds, the
# mix, the touch layout), and the screen shows them; in play the pause panel opens them.
source "$(dirname "$0")/lib.sh"

run walk --data-dir "$WORK/data" --script "$HERE/options/walk_options.txt" \
  || fail "the walk through the options failed"
run applied --data-dir "$WORK/data" --script "$HERE/options/options_applied.txt" \
  || fail "the second run does not see the options"
run pause --data-dir "$WORK/data" --scene GamePlay --level 3 --character 1 \
  --script "$HERE/options/pause_options.txt" || fail "the options over the pause panel failed"
echo "options walked, applied, and opened over the pause panel"
