#!/usr/bin/env bash
# Builds everything but the desktop program in Release with clang, warnings as errors, with the
# libFuzzer targets (AddressSanitizer + UBSan), and runs each fuzz target for SECONDS (default 60)
# on a copy of its seed corpus (fuzz/corpus/NAME), with its dictionary where it has one. An input
# that takes longer than TIMEOUT seconds (default 10: a hang) fails the run, as a crash does.
#   [FUZZ_TIMEOUT=SECONDS] tools/fuzz_check.sh [SECONDS] [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
timeout=${FUZZ_TIMEOUT:-10}
build=${2:-build-clang}
bash tools/setup.sh clang
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1, as libFuzzer's documentation suggests with the sanitizers; it also builds quicker.
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DKOBARU_FUZZ=ON -DKOBARU_SANITIZE=ON -DKOBARU_GUI=OFF -DKOBARU_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run_one() {
  local name=$1 args=()
  mkdir -p "$work/$name"
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/$name/"
  [ -f "fuzz/$name.dict" ] && args+=("-dict=fuzz/$name.dict")
  "$build/fuzz/$name" "$work/$name" "${args[@]}" -max_total_time="$seconds" -timeout="$timeout" -print_final_stats=1 \
    > "$work/$name.log" 2>&1 || { echo "== $name FAILED"; tail -n 40 "$work/$name.log"; return 1; }
  echo "== $name: $(grep -E '^stat::number_of_executed_units' "$work/$name.log" | awk '{print $2}') runs," \
       "$(grep -oE 'cov: [0-9]+' "$work/$name.log" | tail -1)"
}
# Two at a time, one per core.
status=0
targets=$(cd fuzz && ls *_fuzz.cpp | sed 's/\.cpp$//')
set -- $targets
while [ $# -gt 0 ]; do
  run_one "$1" & first=$!
  second=""
  if [ $# -gt 1 ]; then run_one "$2" & second=$!; fi
  wait "$first" || status=1
  [ -z "$second" ] || wait "$second" || status=1
  shift; [ $# -gt 0 ] && shift
done
exit $status
