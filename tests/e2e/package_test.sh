# The Linux packages, made by CPack from this build tree as scripts/package makes them from the
# release tree: the Debian package's metadata and file list, the game installed from it (dpkg -x
# into a scratch root) winning an autoplay run into a fresh data folder, and the tarball doing
# the same after it was unpacked and moved.
source "$(dirname "$0")/lib.sh"
BUILD="$(dirname "$GAME")"
CPACK="${EW_CPACK:-$(command -v cpack || true)}"
[ -n "$CPACK" ] && [ -x "$CPACK" ] || { echo "no cpack"; exit 77; }
command -v dpkg-deb >/dev/null || { echo "no dpkg-deb"; exit 77; }
[ -f "$BUILD/CPackConfig.cmake" ] || { echo "this build makes no packages"; exit 77; }
unset EMBERWILD_CONTENT XDG_DATA_HOME

(cd "$WORK" && "$CPACK" --config "$BUILD/CPackConfig.cmake" -G "DEB;TGZ" -B "$WORK/out" \
  >"$WORK/cpack.out" 2>&1) || { cat "$WORK/cpack.out" >&2; fail "cpack failed"; }
version="$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$BUILD/CPackConfig.cmake")"
deb="$WORK/out/emberwild_${version}_amd64.deb"
tgz="$WORK/out/emberwild-${version}-linux-x86_64.tar.gz"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$WORK/out")"
[ -f "$tgz" ] || fail "no $(basename "$tgz") in: $(ls "$WORK/out")"

# --- The Debian package's metadata.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = emberwild ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
# (Each listing goes to a file first: grep -q stopping early would fail the pipe under pipefail.)
dpkg-deb -I "$deb" >"$WORK/info"
grep -q "^  Emberwild is a single-player" "$WORK/info" || fail "no long description"
depends="$(field Depends)"
# What the game links, as dpkg-shlibdeps names it.
for p in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libssl3 libbullet; do
  grep -q "\b$p" <<<"$depends" || fail "Depends lacks $p: $depends"
done

# --- Its files: all under /usr in the expected folders, owned by root, nothing for editors.
dpkg-deb -c "$deb" >"$WORK/list"
awk '{print $6}' "$WORK/list" | sed 's|^\./|/|; s|/$||' | sed '/^$/d' >"$WORK/paths"
id=org.emberwild.Emberwild
for f in /usr/games/emberwild /usr/share/emberwild/content/splash.json \
    /usr/share/emberwild/content/levels/level1.json /usr/share/applications/$id.desktop \
    /usr/share/metainfo/$id.metainfo.xml /usr/share/doc/emberwild/copyright \
    /usr/share/doc/emberwild/changelog.gz /usr/share/man/man6/emberwild.6.gz; do
  grep -qxF "$f" "$WORK/paths" || fail "the package has no $f"
done
if [ -e "$BUILD/fonts/DejaVuSans.ttf" ]; then
  grep -qxF /usr/share/emberwild/fonts/DejaVuSans.ttf "$WORK/paths" || fail "no interface font"
fi
for size in 16 32 48 64 128 256 512; do
  grep -qxF "/usr/share/icons/hicolor/${size}x${size}/apps/$id.png" "$WORK/paths" ||
    fail "no ${size}x${size} icon"
done
stray="$(grep -vE '^/usr(/games(/emberwild)?|/share(/(emberwild|applications|metainfo|icons|man(/man6)?|doc(/emberwild)?)(/.*)?)?)?$' "$WORK/paths" || true)"
[ -z "$stray" ] || fail "files outside the game's folders: $stray"
! grep -q '\.md$' "$WORK/paths" || fail "notes for editors were packaged"
[ -z "$(awk '$2 != "root/root"' "$WORK/list")" ] || fail "files not owned by root"
grep -q '^-rwxr-xr-x .* \./usr/games/emberwild$' "$WORK/list" || fail "the game is not executable"

# --- Installed into a scratch root: the game plays from its own folders, the save goes to SDL's
# preference folder (~/.local/share/Emberwild/emberwild, which does not exist yet).
dpkg -x "$deb" "$WORK/root"
if command -v file >/dev/null; then
  for size in 16 48 256; do
    kind="$(file "$WORK/root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")"
    grep -q "PNG image data, $size x $size" <<<"$kind" || fail "the ${size}x${size} icon is not that size"
  done
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$WORK/root/usr/share/applications/$id.desktop" ||
    fail "the desktop entry is not valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$WORK/root/usr/share/metainfo/$id.metainfo.xml" \
    >"$WORK/appstream.out" 2>&1 || { cat "$WORK/appstream.out" >&2; fail "AppStream data refused"; }
fi

# check_save FILE: a won first level, with the file's own digest.
check_save() {
  [ -s "$1" ] || fail "no save file at $1"
  grep -q '"Level": 2,' "$1" || fail "the save at $1 does not hold the won level"
  local digest actual
  digest=$(sed -n 's/.*"hashOfSaveData": "\([0-9a-f]*\)".*/\1/p' "$1")
  [ ${#digest} -eq 64 ] || fail "no digest in $1"
  actual=$(sed "s/$digest//" "$1" | sha256sum | cut -d' ' -f1)
  [ "$digest" = "$actual" ] || fail "the digest in $1 does not match its text"
}
# play NAME EXE ARGS...: an autoplay run from the splash in an unrelated folder.
play() {
  local name="$1" exe="$2"
  shift 2
  mkdir -p "$WORK/elsewhere"
  (cd "$WORK/elsewhere" && "$exe" --headless --autoplay --log-file "$WORK/$name.log" "$@" \
    >"$WORK/$name.out" 2>&1) || { cat "$WORK/$name.out" >&2; fail "$name: the autoplay run did not win"; }
  has_line "$WORK/$name.out" "level won"
  ! grep -q "cannot be read" "$WORK/$name.log" || fail "$name: $(grep -m1 'cannot be read' "$WORK/$name.log")"
  ! grep -q "UI font unavailable" "$WORK/$name.log" || fail "$name: no font"
}
mkdir -p "$WORK/home"
HOME="$WORK/home" play deb "$WORK/root/usr/games/emberwild"
check_save "$WORK/home/.local/share/Emberwild/emberwild/SavedGame.json"

# --- The tarball: one top folder, unpacked and then moved elsewhere.
mkdir -p "$WORK/unpacked" "$WORK/moved"
tar -xzf "$tgz" -C "$WORK/unpacked"
top="$(ls "$WORK/unpacked")"
[ "$top" = "emberwild-${version}-linux-x86_64" ] || fail "the tarball's top folder is $top"
[ -x "$WORK/unpacked/$top/games/emberwild" ] || fail "the tarball has no games/emberwild"
mv "$WORK/unpacked/$top" "$WORK/moved/game"
play tarball "$WORK/moved/game/games/emberwild" --data-dir "$WORK/tarball-data"
check_save "$WORK/tarball-data/SavedGame.json"
echo "package: ok"
