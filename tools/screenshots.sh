#!/usr/bin/env bash
# Takes pictures of the desktop program's windows into a folder (default: build/screenshots): the
# main window and its menus, the version dialog, every drawing dialog, the help and the drawing
# sheet after a few figures (also saved there as DXF and SVG), its save prompt, print preview and
# object snaps. Runs under Xvfb when it
# is installed and no display is set, otherwise on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${KOBARU_BUILD:-build}"
out="${1:-$build/screenshots}"
bash tools/setup.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOBARU_TESTS=OFF -DKOBARU_GUI=ON >/dev/null
cmake --build "$build" --target kobaru-gui-shots -j"${KOBARU_JOBS:-2}"
shots="$build/src/gui/kobaru-gui-shots"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null && [ "${QT_QPA_PLATFORM:-}" != offscreen ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$shots" "$out"
else
  QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$shots" "$out"
fi
