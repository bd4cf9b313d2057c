#!/usr/bin/env bash
# Installs what is missing, builds the program and runs it. With arguments it runs the kobaru
# command with them; without, it starts the desktop program where a display is available, and
# otherwise draws the FIX window plan on the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOBARU_TESTS=OFF -DKOBARU_GUI=ON >/dev/null
cmake --build build -j2
if [ $# -gt 0 ]; then exec build/kobaru "$@"; fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x build/src/gui/kobaru-gui ]; then exec build/src/gui/kobaru-gui; fi
build/kobaru figures
exec build/kobaru draw fix-window-plan
