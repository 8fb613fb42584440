# Bad flags and scripts are refused with one line and status 2.
source "$(dirname "$0")/lib.sh"
set +e
"$GAME" --headless --no-such-flag >"$WORK/a.out" 2>&1
[ $? -eq 2 ] || fail "a bad flag did not exit 2"
[ "$(wc -l <"$WORK/a.out")" -eq 1 ] || fail "a bad flag printed more than one line"
printf 'wait 1\njump high\n' >"$WORK/bad.script"
"$GAME" --headless --data-dir "$WORK/d" --script "$WORK/bad.script" >"$WORK/b.out" 2>&1
[ $? -eq 2 ] || fail "an unknown script command did not exit 2"
grep -q "line 2: unknown command 'jump'" "$WORK/b.out" || fail "no reason for the bad script"
{ consent_lines; printf 'wait-scene MainMenu\nclick NoSuchButton\nquit\n'; } >"$WORK/fail.script"
"$GAME" --headless --data-dir "$WORK/d" --script "$WORK/fail.script" >"$WORK/c.out" 2>&1
[ $? -eq 1 ] || fail "a failing script command did not exit 1"
grep -q "line 4: click: no object named NoSuchButton" "$WORK/c.out" || fail "no line number"
# A folder is no script, and a runaway one is refused before it is read whole.
mkdir -p "$WORK/folder.script"
"$GAME" --headless --data-dir "$WORK/d" --script "$WORK/folder.script" >"$WORK/e.out" 2>&1
[ $? -eq 2 ] || fail "a folder given as the script did not exit 2"
grep -q "is not a file" "$WORK/e.out" || fail "no reason for the folder script"
head -c 5000000 /dev/zero | tr '\0' '#' >"$WORK/huge.script"
"$GAME" --headless --data-dir "$WORK/d" --script "$WORK/huge.script" >"$WORK/f.out" 2>&1
[ $? -eq 2 ] || fail "a script over the size limit did not exit 2"
grep -q "larger than 4 MiB" "$WORK/f.out" || fail "no reason for the huge script"
# Without quit a script ends after its last line; expect-log sees the whole run.
printf 'expect-log Loaded scene SplashScreen\nwait-scene MainMenu\n' >"$WORK/ok.script"
"$GAME" --headless --data-dir "$WORK/d" --script "$WORK/ok.script" >"$WORK/d.out" 2>&1
[ $? -eq 0 ] || { cat "$WORK/d.out" >&2; fail "a script without quit did not end with status 0"; }
"$GAME" --help >"$WORK/help.out"
[ $? -eq 0 ] || fail "--help did not exit 0"
for word in --autoplay --data-dir --script wait-scene wait-active resize rotate expect-log quit; do
  grep -q -- "$word" "$WORK/help.out" || fail "--help does not list $word"
done
echo "command line: ok"
