#!/usr/bin/env bash
# Builds the browser page into build-web/site/ (a static folder any web
# server can serve) and serves it at http://127.0.0.1:8000/ until stopped.
#
#   scripts/web.sh           build, then serve
#   scripts/web.sh --build   only build
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}" python3
jobs=$(nproc)
site="$PWD/build-web/site"

# The pictures are painted by tilegen, which runs on this machine.
cmake -S . -B build-web/host -G Ninja -DCMAKE_BUILD_TYPE=Release -DGLOAMDECK_TESTS=OFF >/dev/null
cmake --build build-web/host -j "$jobs" --target tiles
# Small over fast: the page is downloaded, and the game is light.
emcmake cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DGLOAMDECK_WERROR=ON \
  -DGLOAMDECK_WEB_GFX="$PWD/build-web/host/gfx" -DGLOAMDECK_WEB_SITE="$site" >/dev/null
cmake --build build-web/wasm -j "$jobs"
echo "The page is in $site"

[ "${1:-}" = "--build" ] && exit 0
echo "Serving it at http://127.0.0.1:8000/ (Ctrl+C stops)"
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$site"
