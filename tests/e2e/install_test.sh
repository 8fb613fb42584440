# The install rules give a game that runs from any folder and from any prefix: installed
# (games/ beside share/emberwild/), moved elsewhere afterwards, and laid out flat as a tarball
# unpacks. Nothing of the build tree is needed, and no EMBERWILD_CONTENT either.
source "$(dirname "$0")/lib.sh"
BUILD="$(dirname "$GAME")"
command -v cmake >/dev/null || { echo "no cmake on PATH"; exit 77; }
unset EMBERWILD_CONTENT

cmake --install "$BUILD" --prefix "$WORK/prefix" >"$WORK/install.out" 2>&1 ||
  { cat "$WORK/install.out" >&2; fail "cmake --install failed"; }
for f in games/emberwild share/emberwild/content/splash.json \
    share/emberwild/content/levels/level1.json share/emberwild/content/ads.json; do
  [ -e "$WORK/prefix/$f" ] || fail "the install has no $f"
done
if [ -e "$BUILD/fonts/DejaVuSans.ttf" ]; then
  cmp -s "$BUILD/fonts/DejaVuSans.ttf" "$WORK/prefix/share/emberwild/fonts/DejaVuSans.ttf" ||
    fail "the install has no interface font"
  [ -s "$WORK/prefix/share/emberwild/fonts/DejaVuSans.LICENSE" ] || fail "the font's licence is missing"
fi
[ -z "$(find "$WORK/prefix" -name '*.md')" ] || fail "notes for editors were installed"

# play EXE NAME: the autoplay run from the splash, started in an unrelated folder.
play() {
  mkdir -p "$WORK/elsewhere"
  (cd "$WORK/elsewhere" && "$1" --headless --autoplay --data-dir "$WORK/data-$2" \
    --log-file "$WORK/$2.log" >"$WORK/$2.out" 2>&1) ||
    { cat "$WORK/$2.out" >&2; fail "$2: the autoplay run did not win"; }
  has_line "$WORK/$2.out" "level won"
  ! grep -q "cannot be read" "$WORK/$2.log" || fail "$2: content missing: $(grep -m1 'cannot be read' "$WORK/$2.log")"
}
play "$WORK/prefix/games/emberwild" installed
mv "$WORK/prefix" "$WORK/moved"
play "$WORK/moved/games/emberwild" moved

mkdir -p "$WORK/flat"
cp "$WORK/moved/games/emberwild" "$WORK/flat/"
cp -r "$WORK/moved/share/emberwild/." "$WORK/flat/"
play "$WORK/flat/emberwild" tarball

# Without content the game says where it looked and still starts; a --content folder that is not
# there is refused.
mkdir -p "$WORK/bare"
cp "$WORK/flat/emberwild" "$WORK/bare/"
set +e
"$WORK/bare/emberwild" --headless --frames 5 --data-dir "$WORK/data-bare" >"$WORK/bare.out" 2>&1
rc=$?
set -e
[ $rc -eq 0 ] || { cat "$WORK/bare.out" >&2; fail "a game without content did not start"; }
has_line "$WORK/bare.out" "no content folder at $WORK/bare/content"
set +e
"$WORK/flat/emberwild" --headless --frames 5 --content "$WORK/nowhere" >"$WORK/nowhere.out" 2>&1
rc=$?
set -e
[ $rc -eq 2 ] || fail "a missing --content folder did not exit 2"
has_line "$WORK/nowhere.out" "--content needs an existing folder: $WORK/nowhere"
echo "install: ok"
