#!/usr/bin/env bash
# Fails when a C++ file of the tree is not in the format .clang-format gives,
# and names the files; `clang-format -i FILE` puts one right. Debian 12's
# clang-format 14 is the one the tree is kept in.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -d '' files < <(find src tests tools bench fuzz -name node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "not in the tree's format (clang-format -i puts them right):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "format kept: ${#files[@]} files"
