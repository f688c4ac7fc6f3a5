#!/usr/bin/env bash
# Checks that the C++ files keep the tree's format, builds everything with
# warnings as errors, and the browser page, and runs every test (the page's
# in Chromium too), then builds again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the unit and headless tests once more;
# last, the Debian package is built and tried.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
ensure_node
jobs=$(nproc)

# The tree stays in its one format.
scripts/check-format.sh

# The page, and what drives the browser through it (pinned by the lock file).
scripts/web.sh --build
[ tests/web/node_modules/.package-lock.json -nt tests/web/package-lock.json ] ||
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLOAMDECK_WERROR=ON \
  -DGLOAMDECK_WEB_SITE="$PWD/build-web/site" >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLOAMDECK_WERROR=ON -DGLOAMDECK_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE e2e

# The Debian package: built the Debian way, held to lintian and
# hardening-check, installed with apt and played as an ordinary user. The
# tests its build would run have just run on this same tree.
DEB_BUILD_OPTIONS=nocheck scripts/check-package.sh
