#!/usr/bin/env bash
# Builds the command-line program, the Windows dialogs (kobaru-win.exe) and the tests of every
# layer below the desktop program for 64-bit Windows with Debian's mingw-w64 cross compiler, and
# runs the tests under wine (the dialogs' tests on a virtual X display, Xvfb).
#   tools/cross_test_windows.sh [BUILD_FOLDER]      (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh windows
source_dir=$PWD
build=${1:-build-windows}
mkdir -p "$build"
build=$(cd "$build" && pwd)
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

# A wine prefix of its own, made once; no wine debug chatter.
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1

# googletest from Debian's sources, built with the cross compiler.
if [ ! -f "$build/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$build/gtest-build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON -Dgtest_disable_pthreads=OFF \
    -DCMAKE_INSTALL_PREFIX="$build/gtest" "${launcher[@]}" >/dev/null
  cmake --build "$build/gtest-build" -j2 >/dev/null
  cmake --install "$build/gtest-build" >/dev/null
fi

# Optimised lightly (-O1, no debug information): the build is most of this step's time.
cmake -S . -B "$build/kobaru" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O1 -DNDEBUG" \
  -DKOBARU_GUI=OFF -DKOBARU_TESTS=ON -DGTest_DIR="$build/gtest/lib/cmake/GTest" "${launcher[@]}" >/dev/null
areas=(platform core dialogs figures cad export jwcad cli win)
targets=(kobaru kobaru-win)
for area in "${areas[@]}"; do targets+=("test_$area"); done
cmake --build "$build/kobaru" -j2 --target "${targets[@]}"

KOBARU_BIN=$(winepath -w "$build/kobaru/kobaru.exe" 2>/dev/null)
export KOBARU_BIN
export KOBARU_RESOURCES=$(winepath -w "$source_dir/resources" 2>/dev/null)
failed=0
passed=0
for area in "${areas[@]}"; do
  echo "== test_$area (wine)"
  # The dialogs make windows: wine needs a display, a virtual one where there is none.
  display=()
  [ "$area" = win ] && [ -z "${DISPLAY:-}" ] && display=(xvfb-run -a)
  if "${display[@]}" wine "$build/kobaru/tests/test_$area.exe" --gtest_brief=1 2>&1 | tr -d '\r' | tee "$build/test_$area.log" | tail -n 4
  then
    grep -q "^\[  PASSED  \]" "$build/test_$area.log" && ! grep -q "^\[  FAILED  \]" "$build/test_$area.log" \
      && passed=$((passed + 1)) || failed=$((failed + 1))
  else
    failed=$((failed + 1))
  fi
done
echo "Windows cross test: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

# The Windows package, checked under wine against the Linux build's answers.
bash tools/package_windows.sh "$build"
