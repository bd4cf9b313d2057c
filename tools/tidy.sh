#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over every source file under src/ and fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KOBARU_TIDY_BUILD:-build-tidy}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOBARU_TESTS=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The generated sources (Qt's moc, the figure list) must exist before they are read.
cmake --build "$build" --target kobaru_gui_autogen kobaru_figures -j2 >/dev/null 2>&1 || cmake --build "$build" --target kobaru_figures -j2 >/dev/null
report=$(run-clang-tidy -p "$build" -quiet -j "${KOBARU_JOBS:-2}" "$(pwd)/src/" 2>/dev/null | grep -E "warning:|error:" | sort -u || true)
if [ -n "$report" ]; then
  echo "$report"
  echo "clang-tidy: $(echo "$report" | wc -l) finding(s)"
  exit 1
fi
echo "clang-tidy: no findings"
