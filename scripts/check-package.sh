#!/usr/bin/env bash
# The Debian package, built the Debian way and used as a player would: from
# a copy of the tree, `dpkg-buildpackage -b -us -uc`; lintian with no error
# and no warning; hardening-check on the program; the package installed
# with apt, its files as they should be; then the installed game run by an
# ordinary user under Xvfb until it has saved in that user's folder. The
# package is removed again unless it was installed before.
# Installs what it needs, with sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
. tests/e2e/lib.sh
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
ensure_packages dpkg-dev debhelper lintian devscripts xvfb xauth xdotool x11-utils python3-xlib imagemagick
# What debian/control asks to build with.
DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -qq ./ >/dev/null

e2e_make_tmp
chmod 755 "$E2E_TMP"  # the ordinary user's home lies in it
version=$(dpkg-parsechangelog -S Version)
[ "$version" = "${E2E_PLAY_TITLE#Gloamdeck }" ] ||
  e2e_fail "debian/changelog says $version, project() says ${E2E_PLAY_TITLE#Gloamdeck }"
grep -qx "Homepage: $(sed -n 's/.*HOMEPAGE_URL "\([^"]*\)".*/\1/p' CMakeLists.txt)" debian/control ||
  e2e_fail "debian/control's Homepage is not project()'s"

# The tree as git knows it (committed or not, nothing ignored), so no build
# folder goes in, and the package lands in the work folder, not beside the tree.
source_dir="$E2E_TMP/gloamdeck-$version"
mkdir "$source_dir"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$source_dir"
echo "check-package: dpkg-buildpackage -b -us -uc"
(cd "$source_dir" && dpkg-buildpackage -b -us -uc -j"$(nproc)") >"$E2E_TMP/build.log" 2>&1 ||
  { tail -n 60 "$E2E_TMP/build.log"; e2e_fail "dpkg-buildpackage failed"; }
arch=$(dpkg --print-architecture)
deb="$E2E_TMP/gloamdeck_${version}_$arch.deb"
[ -f "$deb" ] || e2e_fail "no $(basename "$deb"): $(ls "$E2E_TMP")"

# Every tag is shown; an error or a warning fails.
echo "check-package: lintian"
lintian --info --display-experimental --pedantic --fail-on error,warning "$E2E_TMP"/gloamdeck_*.changes ||
  e2e_fail "lintian reports errors or warnings"

dpkg-deb -x "$deb" "$E2E_TMP/unpacked"
# Every check but control flow integrity: Debian 12's C start-up files
# (Scrt1.o, crti.o, crtn.o) carry no CET marks, so no program linked on it
# can (ld -z cet-report=warning names them).
hardening-check --nocfprotection "$E2E_TMP/unpacked/usr/games/gloamdeck" || e2e_fail "hardening-check fails"

# Installed with apt, as a player would, holding what the install rules say.
installed_before=$(dpkg-query -W -f='${Status}' gloamdeck 2>/dev/null | grep -c "install ok installed" || true)
if [ "$installed_before" = 0 ]; then
  trap '$sudo apt-get purge -y -qq gloamdeck >/dev/null 2>&1 || true; e2e_cleanup' EXIT
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$deb" >"$E2E_TMP/apt.log" 2>&1 ||
  { cat "$E2E_TMP/apt.log"; e2e_fail "apt cannot install the package"; }
app=org.gloamdeck.Gloamdeck
expected="/usr/games/gloamdeck
/usr/share/applications/$app.desktop
/usr/share/doc/gloamdeck/NOTICE
/usr/share/doc/gloamdeck/changelog.gz
/usr/share/doc/gloamdeck/copyright
/usr/share/gloamdeck/gfx/dicon.bmp
/usr/share/gloamdeck/gfx/dtiles.bmp
/usr/share/gloamdeck/gfx/dtiles2.bmp
/usr/share/gloamdeck/gfx/dtiles3.bmp
/usr/share/gloamdeck/gfx/dtitle.bmp
/usr/share/man/man6/gloamdeck.6.gz
/usr/share/metainfo/$app.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
  expected="$expected
/usr/share/icons/hicolor/${size}x$size/apps/$app.png"
done
listed=$(dpkg -L gloamdeck | while read -r path; do [ -d "$path" ] || echo "$path"; done | LC_ALL=C sort)
expected=$(echo "$expected" | LC_ALL=C sort)
[ "$listed" = "$expected" ] || e2e_fail "the package's files differ:
$(diff <(echo "$expected") <(echo "$listed"))"
echo "check-package: installed $(basename "$deb"), depends on $(dpkg-deb -f "$deb" Depends)"

# An ordinary user: nobody when run as root, with a home of its own.
home="$E2E_TMP/home"
mkdir "$home"
player=()
if [ "$(id -u)" = 0 ]; then
  chown nobody "$home"
  player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
player_env=(env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games)
[ "$(cd / && "${player[@]}" "${player_env[@]}" gloamdeck --version)" = "gloamdeck $version" ] ||
  e2e_fail "gloamdeck --version does not say $version"
player_name=$("${player[@]}" id -un)

e2e_start_xvfb
(cd / && exec "${player[@]}" "${player_env[@]}" DISPLAY="$DISPLAY" gloamdeck) >"$E2E_TMP/game.log" 2>&1 &
E2E_GAME_PID=$!
e2e_await_window "$E2E_PLAY_TITLE" "the installed game shows no window"
e2e_wait_picture "$window" /usr/share/gloamdeck/gfx/dtitle.bmp 40 ||
  e2e_fail "the installed game does not show its title picture ($differ pixels differ)"
e2e_keys "$window" space
e2e_wait_title "$window" 10 "Select a game" || e2e_fail "no select-game screen"
e2e_close_and_wait "$window"
saved="$home/.local/share/gloamdeck/Data"
e2e_expect_first_save "$saved"
[ "$(stat -c %U "$saved/DGDP.dat")" = "$player_name" ] || e2e_fail "the saved files are not the player's"
[ ! -e /usr/games/Data ] || e2e_fail "a Data folder appeared in /usr/games"
echo "check-package: the installed game ran as $player_name and saved in ~/.local/share/gloamdeck/Data"
echo "PASS"
