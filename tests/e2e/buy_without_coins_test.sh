# Buying a character with too few coins changes nothing.
source "$(dirname "$0")/lib.sh"
{ consent_lines; cat <<'SCRIPT'; } >"$WORK/buy.script"
wait-scene MainMenu
click PlayBtn
wait-scene PlayerSelection
click Next
expect-text Coins_show_text 0
expect-active Buy_btn_fun
click Buy_btn_fun
wait-frames 2
expect-text Coins_show_text 0
expect-active Buy_btn_fun
expect-inactive PlayLevel
expect-active Players[1].Unlock_at
quit
SCRIPT
run buy --data-dir "$WORK/d" --script "$WORK/buy.script"
echo "buy without coins: ok"
