#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the source files under src/ and fails on any finding.
#   tools/tidy.sh              every source file
#   tools/tidy.sh BASE         the files changed since BASE (a commit; CI passes the one before
#                              its own): each changed .cpp (with KOBARU_TIDY_INCLUDERS=1 also each
#                              .cpp that includes a changed header, as "layer/name.h": files
#                              untouched still hold function-size findings from before the check
#                              ran in CI, so a header's change would fail on them); every file
#                              again when the checks (.clang-tidy), the build's CMake files or
#                              this script changed
# KOBARU_JOBS sets how many files are checked at once (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KOBARU_TIDY_BUILD:-build-tidy}"
# Nothing is compiled: the compile commands and the one generated source (the figure list) are
# all clang-tidy reads. Qt's moc output is not included by any source.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOBARU_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" --target generated/figure_list.inc >/dev/null

# The files to check, as paths from the top of the tree.
mapfile -t everything < <(python3 -c '
import json, os, sys
top = os.getcwd() + "/src/"
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    if path.startswith(top): print(os.path.relpath(path))
' "$build/compile_commands.json" | sort -u)
files=("${everything[@]}")
if [ $# -gt 0 ]; then
  base=$(git merge-base "$1" HEAD)
  mapfile -t changed < <(git diff --name-only "$base" -- src .clang-tidy CMakeLists.txt cmake tools/tidy.sh)
  if printf '%s\n' "${changed[@]}" | grep -qE '^(\.clang-tidy|CMakeLists\.txt|cmake/|src/.*CMakeLists\.txt|tools/tidy\.sh)'; then
    echo "clang-tidy: the checks or the build changed since $1: every file"
  else
    selected=()
    for file in "${everything[@]}"; do
      for change in "${changed[@]}"; do
        if [ "$file" = "$change" ] ||
           { [ "${KOBARU_TIDY_INCLUDERS:-0}" = 1 ] && [[ "$change" == *.h ]] &&
             grep -q "#include [\"<]${change#src/}[\">]" "$file"; }; then
          selected+=("$file")
          break
        fi
      done
    done
    files=("${selected[@]}")
    echo "clang-tidy: ${#files[@]} of ${#everything[@]} files changed since $1 or include a changed header"
  fi
fi
[ ${#files[@]} -gt 0 ] || { echo "clang-tidy: no findings (nothing to check)"; exit 0; }

start=$SECONDS
report=$(printf '%s\n' "${files[@]}" | xargs -P "${KOBARU_JOBS:-2}" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null |
         grep -E "warning:|error:" | sort -u || true)
echo "clang-tidy: ${#files[@]} files in $((SECONDS - start)) s"
if [ -n "$report" ]; then
  echo "$report"
  echo "clang-tidy: $(echo "$report" | wc -l) finding(s)"
  exit 1
fi
echo "clang-tidy: no findings"
