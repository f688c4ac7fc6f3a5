#!/bin/bash
# `cmake --install` into a staging folder: the tree, the desktop entry and
# metainfo through their validators, the icons' sizes; then the installed
# program run as an ordinary user, whose program folder cannot be written,
# until it has saved in that user's data folder; and the Debian package.
# Usage: install.sh PATH_TO_GLOAMDECK (in its build tree)
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
build=$(dirname "$binary")
e2e_require cmake cpack desktop-file-validate appstreamcli identify dpkg-deb od

e2e_make_tmp
chmod 755 "$E2E_TMP"  # the ordinary user must reach the installed tree
# A read-only folder would keep the clean-up from removing what is in it.
trap 'chmod -R u+w "$E2E_TMP" 2>/dev/null; e2e_cleanup' EXIT
stage="$E2E_TMP/stage"
prefix=/opt/gloamdeck
DESTDIR="$stage" cmake --install "$build" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log"; e2e_fail "cmake --install failed"; }
root="$stage$prefix"

app=org.gloamdeck.Gloamdeck
# The desktop icon sizes tilegen paints (icons.h).
icon_sizes="16 24 32 48 64 128 256"
expected="bin/gloamdeck
share/applications/$app.desktop
share/doc/gloamdeck/LICENSE
share/doc/gloamdeck/NOTICE
share/gloamdeck/gfx/dicon.bmp
share/gloamdeck/gfx/dtiles.bmp
share/gloamdeck/gfx/dtiles2.bmp
share/gloamdeck/gfx/dtiles3.bmp
share/gloamdeck/gfx/dtitle.bmp"
for size in $icon_sizes; do
  expected="$expected
share/icons/hicolor/${size}x$size/apps/$app.png"
done
expected="$expected
share/man/man6/gloamdeck.6
share/metainfo/$app.metainfo.xml"
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
expected=$(printf '%s\n' "$expected" | LC_ALL=C sort)
[ "$actual" = "$expected" ] || e2e_fail "the installed tree differs:
$(diff <(echo "$expected") <(echo "$actual"))"
e2e_log "installed tree: $(echo "$actual" | wc -l) files"

desktop-file-validate "$root/share/applications/$app.desktop" || e2e_fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$root/share/metainfo/$app.metainfo.xml" >"$E2E_TMP/appstream.log" 2>&1 ||
  { cat "$E2E_TMP/appstream.log"; e2e_fail "appstreamcli refused the metainfo"; }
grep -q '<release version="'"$(sed -n 's/^#define GLOAMDECK_VERSION "\(.*\)"$/\1/p' "$build/generated/build_info.h")"'"' \
  "$root/share/metainfo/$app.metainfo.xml" || e2e_fail "the metainfo's release is not the project's version"
for size in $icon_sizes; do
  got=$(identify -format '%wx%h %[channels]' "$root/share/icons/hicolor/${size}x$size/apps/$app.png") ||
    e2e_fail "the ${size}px icon is no PNG"
  [ "$got" = "${size}x$size srgba" ] || e2e_fail "the ${size}px icon is $got"
done
grep -q 'Apache' "$root/share/doc/gloamdeck/NOTICE" && grep -q 'Open Font License' "$root/share/doc/gloamdeck/NOTICE" ||
  e2e_fail "the NOTICE does not credit both licences"
e2e_log "desktop entry, metainfo and icons valid"

# The ordinary user: nobody when run as root (who may write anywhere), or
# the caller with the program's folder made read-only.
user_home="$E2E_TMP/home"
mkdir -p "$user_home"
if [ "$(id -u)" = 0 ]; then
  chown nobody "$user_home"
  as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
else
  chmod a-w "$root/bin"
  as_user() { "$@"; }
fi
as_user test ! -w "$root/bin" || e2e_fail "the user can write the program's folder"

e2e_start_xvfb
(cd / && HOME="$user_home" XDG_DATA_HOME="$user_home/data" as_user "$root/bin/gloamdeck") >"$E2E_TMP/game.log" 2>&1 &
E2E_GAME_PID=$!
e2e_await_window "$E2E_PLAY_TITLE" "the installed program shows no window"

# Its pictures come from share/gloamdeck/gfx: the title picture fills the
# window from its top left.
e2e_wait_picture "$window" "$root/share/gloamdeck/gfx/dtitle.bmp" 40 ||
  e2e_fail "the installed program does not show its title picture ($differ pixels differ)"
e2e_keys "$window" space
e2e_wait_title "$window" 10 "Select a game" || e2e_fail "no select-game screen"
e2e_close_and_wait "$window"

saved="$user_home/data/gloamdeck/Data"
[ "$(stat -c %s "$saved/DGDP.dat" 2>/dev/null)" = 484 ] || e2e_fail "no 484-byte DGDP.dat in $saved"
[ "$(stat -c %s "$saved/DGDG.dat" 2>/dev/null)" = 52 ] || e2e_fail "no 52-byte DGDG.dat in $saved"
[ "$(e2e_int_at "$saved/DGDG.dat" 4)" = 1 ] || e2e_fail "the saved settings do not say the select-game screen"
[ ! -e "$root/bin/Data" ] || e2e_fail "a Data folder appeared beside the installed program"
e2e_log "saved in the user's data folder: $saved"

# The Debian package holds the same tree under /usr and names its libraries.
cpack -G DEB -B "$E2E_TMP/package" --config "$build/CPackConfig.cmake" >"$E2E_TMP/cpack.log" 2>&1 ||
  { cat "$E2E_TMP/cpack.log"; e2e_fail "cpack -G DEB failed"; }
deb=$(ls "$E2E_TMP"/package/gloamdeck_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || e2e_fail "cpack made no .deb"
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2' || e2e_fail "the package does not depend on SDL2: $(dpkg-deb -f "$deb" Depends)"
listed=$(dpkg-deb -c "$deb" | awk '{ print $NF }' | grep -v '/$' | sed 's|^\./usr/||' | LC_ALL=C sort)
[ "$listed" = "$expected" ] || e2e_fail "the package's files differ from the install:
$(diff <(echo "$expected") <(echo "$listed"))"
e2e_log "$(basename "$deb"): $(dpkg-deb -f "$deb" Depends)"
echo "PASS"
