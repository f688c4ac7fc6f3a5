#!/bin/bash
# `cmake --install` into a staging folder: the tree, the desktop entry and
# metainfo through their validators, the icons' sizes. Then where the game
# saves: installed into a prefix and run by whoever runs this (root in CI,
# who may write its program folder), and installed into a home's ~/.local,
# it writes nothing beside itself and saves in the user's data folder; a
# copy with gfx/ beside it saves in Data/ beside itself; with no folder for
# saves at all it says so and ends with 1. The window's class is the
# desktop entry's id.
# Usage: install.sh PATH_TO_GLOAMDECK (in its build tree)
. "$(dirname "$0")/lib.sh"

binary=$(realpath "${1:?usage: $0 PATH_TO_GLOAMDECK}")
build=$(dirname "$binary")
e2e_require cmake desktop-file-validate appstreamcli appstream-util identify convert compare od xprop

e2e_make_tmp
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
metainfo="$root/share/metainfo/$app.metainfo.xml"
appstreamcli validate --pedantic --no-net --explain "$metainfo" >"$E2E_TMP/appstream.log" 2>&1 ||
  { cat "$E2E_TMP/appstream.log"; e2e_fail "appstreamcli refused the metainfo"; }
# No error, warning or info; of the pedantic remarks only the capital in the
# id, which is the desktop entry's reverse-DNS name that the window matches.
remarks=$(grep -E '^[EWIP]: ' "$E2E_TMP/appstream.log" | grep -v '^P: .* cid-contains-uppercase-letter ') || true
[ -z "$remarks" ] || { cat "$E2E_TMP/appstream.log"; e2e_fail "appstreamcli has remarks on the metainfo"; }
appstream-util validate-strict --nonet "$metainfo" >"$E2E_TMP/appstream-util.log" 2>&1 ||
  { cat "$E2E_TMP/appstream-util.log"; e2e_fail "appstream-util refused the metainfo"; }
version=$(sed -n 's/^#define GLOAMDECK_VERSION "\(.*\)"$/\1/p' "$build/generated/build_info.h")
grep -q '<release version="'"$version"'"' "$metainfo" || e2e_fail "the metainfo's release is not the project's version"
# The screenshot it names is the one kept in the repository.
shot_url=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
case $shot_url in "$homepage"*) ;; *) e2e_fail "the screenshot $shot_url is not on the homepage $homepage" ;; esac
[ -f "$(dirname "$0")/../../dist/${shot_url#"$homepage"}" ] || e2e_fail "no dist/${shot_url#"$homepage"} for $shot_url"
for size in $icon_sizes; do
  icon="$root/share/icons/hicolor/${size}x$size/apps/$app.png"
  got=$(identify -format '%wx%h %[channels]' "$icon") || e2e_fail "the ${size}px icon is no PNG"
  [ "$got" = "${size}x$size srgba" ] || e2e_fail "the ${size}px icon is $got"
  # Compressed: smaller than its raw pixels (4 bytes each), which a stored
  # PNG, with its filter bytes and chunks, always exceeds.
  [ "$(stat -c %s "$icon")" -lt $((size * size * 4)) ] || e2e_fail "the ${size}px icon is $(stat -c %s "$icon") bytes"
done
# The 32px icon is the game's own 32px picture, which the window's icon
# shows doubled: the same pixels, clear where that one has its key colour.
convert "$root/share/icons/hicolor/32x32/apps/$app.png" -background '#FF00FF' -flatten "$E2E_TMP/icon32.png"
convert "$root/share/gloamdeck/gfx/dicon.bmp" -sample 32x32 "$E2E_TMP/window32.png"
differ=$(compare -metric AE "$E2E_TMP/icon32.png" "$E2E_TMP/window32.png" null: 2>&1)
[ "$differ" = 0 ] || e2e_fail "the 32px icon differs from the window's icon in $differ pixels"
grep -q 'Apache' "$root/share/doc/gloamdeck/NOTICE" && grep -q 'Open Font License' "$root/share/doc/gloamdeck/NOTICE" ||
  e2e_fail "the NOTICE does not credit both licences"
e2e_log "desktop entry, metainfo and icons valid; icons $(du -cb "$root"/share/icons/hicolor/*/apps/$app.png | tail -n 1 | cut -f1) bytes"

# Every file below $1, listed, but for $2 and what is in it.
tree_of() { (cd "$1" && find . ! -path "./${2:-.none}" ! -path "./${2:-.none}/*" | LC_ALL=C sort); }

# Runs the program $1 with the environment that follows, from / (so the
# current folder is no place to save in) until it shows the select-game
# screen, and closes it. The title picture comes from the pictures the
# program found: $E2E_PICTURE. Its window is the desktop entry's: X11 class
# and instance are the entry's id.
run_to_select_game() {
  local program=$1
  shift
  (cd / && exec env "$@" "$program") >>"$E2E_TMP/game.log" 2>&1 &
  E2E_GAME_PID=$!
  e2e_await_window "$E2E_PLAY_TITLE" "$program shows no window"
  e2e_wait_picture "$window" "$E2E_PICTURE" 40 ||
    e2e_fail "$program does not show its title picture ($differ pixels differ)"
  e2e_keys "$window" space
  e2e_wait_title "$window" 10 "Select a game" || e2e_fail "no select-game screen"
  class=$(xprop -id "$window" WM_CLASS 2>&1)
  [ "$class" = "WM_CLASS(STRING) = \"$app\", \"$app\"" ] || e2e_fail "the window's class is $class"
  e2e_close_and_wait "$window"
}

e2e_start_xvfb

# Installed into a prefix, run by a user who may write its program folder.
E2E_PICTURE="$root/share/gloamdeck/gfx/dtitle.bmp"
before=$(tree_of "$root")
data="$E2E_TMP/data"
run_to_select_game "$root/bin/gloamdeck" HOME="$E2E_TMP/nohome" XDG_DATA_HOME="$data"
e2e_expect_first_save "$data/gloamdeck/Data"
[ "$(tree_of "$root")" = "$before" ] || e2e_fail "the game wrote into its installation:
$(diff <(echo "$before") <(tree_of "$root"))"
e2e_log "installed as $(id -un): saved in \$XDG_DATA_HOME/gloamdeck/Data, nothing written in $prefix"

grep -qx "StartupWMClass=$app" "$root/share/applications/$app.desktop" || e2e_fail "the entry names another window class"
e2e_log "the window's $class"

# Installed into a home's ~/.local, with the default data folder.
home="$E2E_TMP/home"
mkdir -p "$home"
cmake --install "$build" --prefix "$home/.local" >>"$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log"; e2e_fail "cmake --install --prefix ~/.local failed"; }
E2E_PICTURE="$home/.local/share/gloamdeck/gfx/dtitle.bmp"
before=$(tree_of "$home" .local/share/gloamdeck/Data)
run_to_select_game "$home/.local/bin/gloamdeck" -u XDG_DATA_HOME HOME="$home"
e2e_expect_first_save "$home/.local/share/gloamdeck/Data"
[ "$(tree_of "$home" .local/share/gloamdeck/Data)" = "$before" ] || e2e_fail "the game wrote beside itself:
$(diff <(echo "$before") <(tree_of "$home" .local/share/gloamdeck/Data))"
e2e_log "installed in ~/.local: saved in ~/.local/share/gloamdeck/Data, nothing in ~/.local/bin"

# A copy with its pictures beside it keeps its saves beside itself.
e2e_copy_game "$binary" no-data
E2E_PICTURE="$E2E_GAME_DIR/gfx/dtitle.bmp"
run_to_select_game "$E2E_GAME_DIR/$E2E_GAME_BINARY" HOME="$E2E_TMP/copyhome" XDG_DATA_HOME="$E2E_TMP/copydata"
e2e_expect_first_save "$E2E_GAME_DIR/Data"
[ ! -e "$E2E_TMP/copydata" ] || e2e_fail "the copy saved in the user's data folder"
e2e_log "a copy beside its gfx/: saved in its own Data/"

# No folder for saves at all: said on standard error and in the window,
# before anything is played; closing the notice ends the program with 1.
: >"$E2E_TMP/game.log"
before=$(tree_of "$root")
(cd / && exec env -u HOME -u XDG_DATA_HOME "$root/bin/gloamdeck") >>"$E2E_TMP/game.log" 2>&1 &
E2E_GAME_PID=$!
e2e_await_window "$E2E_PLAY_TITLE" "no window to say that nothing can be saved"
e2e_wait_question "$window" || e2e_fail "no notice in the window"
e2e_keys "$window" Return
e2e_wait_game 10 || e2e_fail "the game goes on after the notice"
[ "$E2E_GAME_CODE" = 1 ] || e2e_fail "exit code $E2E_GAME_CODE without a folder for saves, not 1"
grep -q 'gloamdeck: the game cannot be saved: no folder for saved games' "$E2E_TMP/game.log" ||
  e2e_fail "standard error does not say why: $(cat "$E2E_TMP/game.log")"
[ "$(tree_of "$root")" = "$before" ] || e2e_fail "the game wrote into its installation with no folder for saves"
e2e_log "no folder for saves: $(cat "$E2E_TMP/game.log")"
echo "PASS"
