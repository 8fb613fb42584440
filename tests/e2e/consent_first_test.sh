# A first start from a fresh data folder asks the advertising consent question before any ad is
# requested or shown; the answer is kept, so the next start asks nothing and its ads go out.
source "$(dirname "$0")/lib.sh"
{ consent_lines decline; printf 'wait-scene MainMenu\nwait 2\nquit\n'; } >"$WORK/first.script"
run first --data-dir "$WORK/d" --script "$WORK/first.script" --log-file "$WORK/first.log"
line_of() { grep -nE -- "$2" "$1" | head -1 | cut -d: -f1; }
asked=$(line_of "$WORK/first.log" "Ads SDK: consent dialog shown")
answered=$(line_of "$WORK/first.log" "Ads SDK: consent declined")
first_ad=$(line_of "$WORK/first.log" "(requesting|showing) (banner|interstitial|rewarded)")
[ -n "$asked" ] || fail "the first start did not ask the consent question"
[ -n "$answered" ] || fail "the answer was not recorded"
[ -n "$first_ad" ] || fail "no ad was asked for after the answer"
[ "$answered" -lt "$first_ad" ] || fail "an ad was asked for (line $first_ad) before the answer (line $answered)"
grep -q "interstitial shown" "$WORK/first.log" && fail "an interstitial was shown before a level was played"

printf 'wait-scene MainMenu\nwait 2\nquit\n' >"$WORK/second.script"
run second --data-dir "$WORK/d" --script "$WORK/second.script" --log-file "$WORK/second.log"
grep -q "consent dialog shown" "$WORK/second.log" && fail "the second start asked again"
has_line "$WORK/second.log" "requesting interstitial with AdUnit: "
echo "consent first: ok"
