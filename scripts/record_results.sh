#!/usr/bin/env bash
# The results catalogue: the simulator's lines for every scenario and
# campaign at a few switch masks and seeds, and a fingerprint of every frame
# of a few scripted headless games. A change meant to keep the game's
# behaviour must keep the catalogue byte for byte.
#
#   scripts/record_results.sh [BUILD]          re-record tests/results/
#   scripts/record_results.sh --check [BUILD]  compare with tests/results/
#
# BUILD is the build folder holding gloamdeck-sim and gloamdeck-frames
# (default: build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
build="$(cd "${1:-$root/build}" && pwd)"
expected="$root/tests/results"

record() {  # into folder $1
  local out="$1"
  (
    cd "$build"
    for switches in 31 7 16; do
      for seed in 1 4; do
        echo "# --switches $switches --seed $seed"
        ./gloamdeck-sim --all --games 12 --switches "$switches" --seed "$seed"
        for campaign in Intro "Back and Forth" Thieves; do
          ./gloamdeck-sim --campaign "$campaign" --games 6 --switches "$switches" --seed "$seed"
        done
      done
    done
  ) >"$out/sim.txt"
  (cd "$build" && ./gloamdeck-frames) >"$out/frames.txt"
}

if [ "$check" -eq 0 ]; then
  record "$expected"
  echo "recorded $expected"
  exit 0
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
record "$scratch"
status=0
for file in sim.txt frames.txt; do
  if ! cmp -s "$expected/$file" "$scratch/$file"; then
    echo "results catalogue: $file differs (first differences below)"
    diff "$expected/$file" "$scratch/$file" | head -n 20 || true
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "results catalogue unchanged"
exit "$status"
