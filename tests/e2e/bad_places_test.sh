# Bad places for the data folder, with the real game: each gets one clear line, nothing that can
# be kept is lost, and the run goes on.
source "$(dirname "$0")/lib.sh"

# A data folder that is a file: nothing is kept this run, and the player is told.
echo x >"$WORK/file"
run file --data-dir "$WORK/file" --seconds 3 --log-file "$WORK/file.log"
has_line "$WORK/file.out" "the data folder $WORK/file cannot be used (it is a file, not a folder)"
has_line "$WORK/file.log" "[warning] Progress cannot be saved on this device; it lasts until you quit."
[ "$(cat "$WORK/file")" = x ] || fail "the file in the data folder's place was changed"

# A settings file that is not a database: set aside, rebuilt, said once.
d="$WORK/garbage"
mkdir -p "$d"
echo "not a database" >"$d/settings.sqlite3"
run garbage --data-dir "$d" --seconds 3 --log-file "$WORK/garbage.log"
has_line "$WORK/garbage.log" "kept as $d/settings.sqlite3.bad"
has_line "$WORK/garbage.log" "[warning] The settings file was damaged; it was set aside and a new one started."
[ "$(cat "$d/settings.sqlite3.bad")" = "not a database" ] || fail "the damaged file was not kept"
run again --data-dir "$d" --seconds 3 --log-file "$WORK/again.log"
grep -q "damaged" "$WORK/again.log" && fail "the rebuild was said twice"

# A save file that is a folder: kept aside with what it holds, a new game.
d="$WORK/folder"
mkdir -p "$d/SavedGame.json"
echo mine >"$d/SavedGame.json/keep"
run folder --data-dir "$d" --seconds 3 --log-file "$WORK/folder.log"
has_line "$WORK/folder.log" "(it is a folder, not a file), kept as $d/SavedGame.json.bad"
[ "$(cat "$d/SavedGame.json.bad/keep")" = mine ] || fail "what the folder held was lost"

# A disk full from the first write on (the test shim beside the tests): the bot still wins and
# the player is told what could not be kept.
shim="$(dirname "$GAME")/tests/crash/libew_io_shim.so"
if [ -f "$shim" ]; then
  d="$WORK/full"
  mkdir -p "$d"
  EW_SHIM_DIRS="$d" EW_SHIM_FAIL_AT=1 EW_SHIM_FAIL_ALWAYS=1 LD_PRELOAD="$shim" \
    ASAN_OPTIONS="verify_asan_link_order=0:${ASAN_OPTIONS:-}" \
    run full --data-dir "$d" --autoplay --log-file "$WORK/full.log"
  has_line "$WORK/full.log" "[warning] Your progress could not be saved. Trying again."
  has_line "$WORK/full.out" "level won"
fi
echo "bad places: ok"
