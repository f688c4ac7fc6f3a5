#!/bin/bash
# Before and after, side by side in one run: builds the game of an older
# commit (default 50a3245, before the waits and the changed-rectangle
# presents) with today's benchmarks beside the build of this tree, then
# measures both under one Xvfb:
#   - the frame path on the real window at 1x (bench/window_bench.cpp);
#   - the first painted frame against a bare SDL2 window (bench/first_frame.py);
#   - idle wakeups and CPU on every screen (bench/idle_wakeups.sh).
# Usage: bench/compare.sh [OLD_COMMIT]   (from anywhere; takes several minutes)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
old_commit=${1:-50a3245}
old_tree=${TMPDIR:-/tmp}/gloamdeck_old_$old_commit
new_build=$here/build

# The new build, as scripts/test.sh makes it.
cmake -S "$here" -B "$new_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$new_build" -j 8 --target gloamdeck window_bench bare_window tiles >/dev/null

# The old game with today's window benchmark beside it (it uses nothing the
# old tree lacks), on the old tree's own build rules plus one target.
if [ ! -d "$old_tree" ]; then
  git -C "$here" worktree add --detach "$old_tree" "$old_commit" >/dev/null
fi
git -C "$old_tree" checkout -q -- CMakeLists.txt
mkdir -p "$old_tree/bench_now"
cp "$here/bench/window_bench.cpp" "$old_tree/bench_now/"
cat >>"$old_tree/CMakeLists.txt" <<'EOF'
find_package(benchmark REQUIRED)
add_executable(window_bench_now bench_now/window_bench.cpp)
target_link_libraries(window_bench_now PRIVATE gloamdeck_core platform_sdl benchmark::benchmark)
EOF
cmake -S "$old_tree" -B "$old_tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$old_tree/build" -j 8 --target gloamdeck window_bench_now tiles >/dev/null

. "$here/tests/e2e/lib.sh"
# Xvfb as a new desktop has it: no core fonts.
e2e_start_xvfb

echo "== Frame path on the real window at 1x (median of 5; wall time, then CPU time)"
# Taking turns, so both see the same load on the machine.
for turn in 1 2 3; do
  for who in old new; do
    if [ $who = old ]; then
      (cd "$old_tree/build" && ./window_bench_now --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
    else
      (cd "$new_build" && ./window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
    fi 2>/dev/null | awk -v w=$who -v t=$turn '/_median/ { sub(/_median/, "", $1);
      printf "%-4s turn %d %-26s %8s %s wall %8s %s CPU\n", w, t, $1, $2, $3, $4, $5 }'
  done
done

echo "== First painted frame"
for who in old new; do
  build=$new_build
  [ $who = old ] && build=$old_tree/build
  mkdir -p "$E2E_TMP/$who"
  cp -r "$build/gloamdeck" "$build/gfx" "$E2E_TMP/$who/"
done
mkdir -p "$E2E_TMP/bare"
cp "$new_build/bare_window" "$E2E_TMP/bare/"
# The game's first frame is the title picture, or the cleared window before
# it: the background colour, or the picture's at the middle of the window.
title=$(convert "$new_build/gfx/dtitle.bmp" -format '%[hex:p{204,244}]' info: | cut -c1-6)
/usr/bin/python3 "$here/bench/first_frame.py" 15 \
  bare 204 244 2E473B "$E2E_TMP/bare" ./bare_window -- \
  old 204 244 "2E473B,$title" "$E2E_TMP/old" ./gloamdeck -- \
  new 204 244 "2E473B,$title" "$E2E_TMP/new" ./gloamdeck

kill "$E2E_XVFB_PID"
wait "$E2E_XVFB_PID" 2>/dev/null || true
E2E_XVFB_PID=""

echo "== Idle, per screen"
bash "$here/bench/idle_wakeups.sh" old="$old_tree/build/gloamdeck" new="$new_build/gloamdeck"
