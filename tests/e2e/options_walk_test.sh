#!/usr/bin/env bash
# The options screen walked end to end with the gamepad's moves alone, every setting changed;
# a second run on the same data folder finds each one stored and in force (look speeds, the
# mix, the touch layout), and the screen shows them.
source "$(dirname "$0")/lib.sh"

run walk --data-dir "$WORK/data" --script "$HERE/options/walk_options.txt" \
  || fail "the walk through the options failed"
run applied --data-dir "$WORK/data" --script "$HERE/options/options_applied.txt" \
  || fail "the second run does not see the options"
echo "options walked and applied"
