#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKOBARU_SANITIZE=ON -DKOBARU_TESTS=ON >/dev/null
cmake --build build-test -j2
export QT_QPA_PLATFORM=offscreen
cd build-test && ctest --output-on-failure -j2
