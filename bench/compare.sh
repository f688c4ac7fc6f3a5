#!/bin/bash
# Before and after, side by side in one run: builds the game of an older
# commit (default 50a3245, before the waits and the changed-rectangle
# presents) with today's window benchmark beside the build of this tree,
# then measures both, with a bare SDL2 program (bench/bare_window.cpp) as
# the yardstick:
#   - the frame path on the real window at 1x, 2x and 4x
#     (bench/window_bench.cpp), against a bare window's full present;
#   - start-up to the finished title picture at 1x and 4x, against the bare
#     program's picture (bench/first_frame.py);
#   - idle wakeups and CPU on every screen (bench/idle_wakeups.sh).
# Usage: bench/compare.sh [OLD_COMMIT]   (from anywhere; takes several minutes)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
old_commit=$(git -C "$here" rev-parse --short "${1:-50a3245}^{commit}")
old_tree=${TMPDIR:-/tmp}/gloamdeck_old_$old_commit
new_build=$here/build

# The new build, as scripts/test.sh makes it.
cmake -S "$here" -B "$new_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$new_build" -j 8 --target gloamdeck window_bench bare_window tiles >/dev/null

# The old game with today's window benchmark beside it (it uses nothing the
# old tree lacks), on the old tree's own build rules plus one target. The
# old tree is a plain copy of the commit's files, its build rules taken
# afresh each time.
mkdir -p "$old_tree"
[ -f "$old_tree/CMakeLists.txt" ] || git -C "$here" archive "$old_commit" | tar -x -C "$old_tree"
git -C "$here" archive "$old_commit" CMakeLists.txt | tar -x -C "$old_tree"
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
e2e_make_tmp

# Each program in a folder of its own, as a player has it.
for who in old new; do
  build=$new_build
  [ $who = old ] && build=$old_tree/build
  mkdir -p "$E2E_TMP/$who/Data"
  cp -r "$build/gloamdeck" "$build/gfx" "$E2E_TMP/$who/"
done
mkdir -p "$E2E_TMP/bare"
cp "$new_build/bare_window" "$E2E_TMP/bare/"

stop_xvfb() {
  kill "$E2E_XVFB_PID"
  wait "$E2E_XVFB_PID" 2>/dev/null || true
  E2E_XVFB_PID=""
}

# A screen where 4x (1632x1952) fits; Xvfb as a new desktop has it: no core fonts.
e2e_start_xvfb 1700x2000
echo "== Frame path on the real window (median of 5; wall time, then CPU time)"
# Taking turns, so all see the same load on the machine.
for scale in 1 2 4; do
  for turn in 1 2 3; do
    for who in old new; do
      if [ $who = old ]; then
        (cd "$old_tree/build" && ./window_bench_now --scale $scale --benchmark_repetitions=5 \
           --benchmark_report_aggregates_only=true)
      else
        (cd "$new_build" && ./window_bench --scale $scale --benchmark_repetitions=5 \
           --benchmark_report_aggregates_only=true)
      fi 2>/dev/null | awk -v w=$who -v t=$turn -v s=$scale '/_median/ { sub(/_median/, "", $1);
        printf "%sx %-4s turn %d %-26s %8s %s wall %8s %s CPU\n", s, w, t, $1, $2, $3, $4, $5 }'
    done
    printf "%sx bare turn %d " $scale $turn
    "$E2E_TMP/bare/bare_window" $scale --presents 200
  done
done

echo "== Start-up to the finished title picture (medians of 7 starts, taking turns)"
for spec in 1700x2000:4 1024x768:1; do
  stop_xvfb
  e2e_start_xvfb "${spec%:*}" >/dev/null
  scale=${spec#*:}
  /usr/bin/python3 "$here/bench/first_frame.py" 7 "$scale" \
    bare "$E2E_TMP/bare" ./bare_window "$scale" -- \
    old "$E2E_TMP/old" ./gloamdeck -- \
    new "$E2E_TMP/new" ./gloamdeck
done
stop_xvfb

echo "== Idle, per screen"
bash "$here/bench/idle_wakeups.sh" old="$old_tree/build/gloamdeck" new="$new_build/gloamdeck"
