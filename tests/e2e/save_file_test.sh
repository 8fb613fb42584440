# The save file: created on the first run, loaded on the second, reset when edited by hand,
# accepted when only re-indented.
source "$(dirname "$0")/lib.sh"
data="$WORK/data"
# The first start asks the advertising consent question before it goes on.
{ consent_lines; printf 'wait-scene MainMenu\nwait 1\n'; } >"$WORK/first.script"
run first --data-dir "$data" --script "$WORK/first.script" --log-file "$WORK/first.log"
has_line "$WORK/first.log" "[info] New Game Creation Successful --> $data/SavedGame.json"
has_line "$WORK/first.log" "[info] Loaded scene MainMenu"
run second --data-dir "$data" --seconds 10 --log-file "$WORK/second.log"
has_line "$WORK/second.log" "[info] Game Load Successful --> $data/SavedGame.json"
has_line "$WORK/second.log" "[info] Loaded scene MainMenu"
grep -q "New Game Creation" "$WORK/second.log" && fail "the second run made a new game"

# The digest is SHA-256 of the file's own text with the digest emptied.
digest=$(sed -n 's/.*"hashOfSaveData": "\([0-9a-f]*\)".*/\1/p' "$data/SavedGame.json")
[ ${#digest} -eq 64 ] || fail "no 64-digit digest in the save file"
actual=$(sed "s/$digest//" "$data/SavedGame.json" | sha256sum | cut -d' ' -f1)
[ "$digest" = "$actual" ] || fail "digest $digest is not the SHA-256 of the emptied text ($actual)"

# Re-indented and reordered, same values: no reset.
{
  echo '{"hashOfSaveData":"'"$digest"'",'
  echo '      "Notified": false, "Coins": 0,'
  echo '  "Level": 1}'
} >"$data/SavedGame.json"
run third --data-dir "$data" --seconds 1 --log-file "$WORK/third.log"
grep -q "modification detected" "$WORK/third.log" && fail "re-indenting reset the progress"

# Level raised by hand: reset with the warning, then loaded.
sed -i 's/"Level": *1/"Level": 5/' "$data/SavedGame.json"
run fourth --data-dir "$data" --seconds 1 --log-file "$WORK/fourth.log"
has_line "$WORK/fourth.log" "[warning] Save file modification detected, Resetting your progress !"
has_line "$WORK/fourth.log" "[info] Game Load Successful --> $data/SavedGame.json"
grep -q '"Level": 1,' "$data/SavedGame.json" || fail "the reset did not write Level 1"
echo "save file: ok"
