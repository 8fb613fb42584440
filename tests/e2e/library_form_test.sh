# The game's library form (libmain.so, as an Android activity loads it) plays the same run as the
# executable when the launcher loads it and calls its SDL_main. The launcher holds none of the
# game and the library exports only SDL_main, so the run can only have come from the library.
source "$(dirname "$0")/lib.sh"
BUILD="$(dirname "$GAME")"
LAUNCHER="$BUILD/emberwild_launcher"
[ -x "$LAUNCHER" ] || { echo "built without EMBERWILD_GAME_LIBRARY"; exit 77; }
LIBRARY="$BUILD/libmain.so"

# (the linker's own markers of the data segment aside)
exported="$(nm -D --defined-only "$LIBRARY" | awk '{print $3}' |
  grep -vxE '__bss_start|_edata|_end|_init|_fini' | sort -u)"
[ "$exported" = "SDL_main" ] || fail "libmain.so should export only SDL_main, not: $(echo $exported | head -c 300)"
nm -C "$LAUNCHER" >"$WORK/launcher.symbols"
! grep -q "app::" "$WORK/launcher.symbols" || fail "the launcher has game code linked in"

(cd "$WORK" && "$LAUNCHER" --headless --autoplay --data-dir "$WORK/data" \
  --log-file "$WORK/run.log" >"$WORK/run.out" 2>&1) ||
  { cat "$WORK/run.out" >&2; fail "the library form did not win the autoplay run"; }
has_line "$WORK/run.out" "level won"
[ -s "$WORK/data/SavedGame.json" ] || fail "the library form saved nothing"
has_line "$WORK/run.log" "Loaded scene GamePlay"

# Its options are the game's own: a bad one is refused the same way.
set +e
"$LAUNCHER" --headless --frames nope >"$WORK/bad.out" 2>&1
rc=$?
set -e
[ $rc -eq 2 ] || fail "a bad option through the launcher did not exit 2 (got $rc)"

# Without the library beside it the launcher says so.
mkdir -p "$WORK/alone"
cp "$LAUNCHER" "$WORK/alone/"
set +e
"$WORK/alone/emberwild_launcher" --headless --frames 1 >"$WORK/alone.out" 2>&1
rc=$?
set -e
[ $rc -eq 2 ] || fail "a launcher without its library did not exit 2 (got $rc)"
has_line "$WORK/alone.out" "cannot load $WORK/alone/libmain.so"
echo "library form: ok"
