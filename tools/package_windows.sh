#!/usr/bin/env bash
# Makes kobaru-windows-x64.zip from the cross build of tools/cross_test_windows.sh and checks it:
#   tools/package_windows.sh [BUILD_FOLDER]      (default build-windows)
# The zip holds one folder, Kobaru: kobaru.exe and kobaru-win.exe, the dialogs (both static: no
# DLL but Windows' own), their resources, two BATs per figure for Jw_cad's external
# transformations (one opening the figure's dialog, one asking at Jw_cad's prompts; written by
# kobaru.exe jw-bat under wine), the Japanese README and the licence. Its kobaru.exe, run under wine on the sample
# exchange files, must answer byte for byte as the Linux build (tests/jwcad/answers).
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
build=$(cd "${1:-build-windows}" && pwd)
exe=$build/kobaru/kobaru.exe
export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset KOBARU_RESOURCES

windows_exe=$build/kobaru/kobaru-win.exe

# Only the DLLs every Windows has: the command's system DLLs, and the dialogs' windows, drawing,
# common controls and file dialogs besides.
for dll in $(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z'); do
  case $dll in
    kernel32.dll | user32.dll | advapi32.dll | shell32.dll | ole32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-*) ;;
    *) echo "package: kobaru.exe needs $dll, which Windows does not bring" >&2; exit 1 ;;
  esac
done
for dll in $(x86_64-w64-mingw32-objdump -p "$windows_exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z'); do
  case $dll in
    kernel32.dll | user32.dll | gdi32.dll | comctl32.dll | shell32.dll | comdlg32.dll | msvcrt.dll | ucrtbase.dll | \
      api-ms-win-*) ;;
    *) echo "package: kobaru-win.exe needs $dll, which Windows does not bring" >&2; exit 1 ;;
  esac
done

package=$build/package
stage=$package/Kobaru
rm -rf "$package"
mkdir -p "$stage"
cp "$exe" "$windows_exe" "$stage/"
cp -r resources/. "$stage/"
# Texts for Windows: code page 932 with CRLF line ends.
for text in README.txt LICENSE.txt; do
  iconv -f UTF-8 -t CP932 "packaging/windows/$text" | sed 's/$/\r/' > "$stage/$text"
done

# The BATs, from a configuration folder without presets (no menus of the builder's presets).
config=$package/config
mkdir -p "$config"
(cd "$stage" && APPDATA=$(winepath -w "$config") wine kobaru.exe jw-bat . | tr -d '\r' > "$package/bats.txt")
figures=$(wine "$stage/kobaru.exe" figures | grep -c .)
bats=$(find "$stage" -maxdepth 1 -name '*.bat' | wc -l)
dialog_bats=$(find "$stage" -maxdepth 1 -name '*（画面）.bat' | wc -l)
if [ "$bats" -ne $((2 * figures)) ] || [ "$dialog_bats" -ne "$figures" ]; then
  echo "package: $bats BATs ($dialog_bats opening a dialog) for $figures figures" >&2
  exit 1
fi

# The sample exchange files through the packaged kobaru.exe, against the Linux build's answers.
answers=$package/answers
bash tools/jw_answers.sh "wine $stage/kobaru.exe" "$answers"
failed=0
for answer in "$answers"/*.txt; do
  if ! cmp -s "$answer" "$source_dir/tests/jwcad/answers/$(basename "$answer")"; then
    echo "package: $(basename "$answer"): kobaru.exe under wine answers otherwise than the Linux build" >&2
    failed=1
  fi
done
[ "$failed" -eq 0 ]

zip_file=$build/kobaru-windows-x64.zip
rm -f "$zip_file"
if command -v zip >/dev/null; then
  (cd "$package" && zip -qrX "$zip_file" Kobaru)
else
  (cd "$package" && cmake -E tar cf "$zip_file" --format=zip Kobaru)
fi
echo "package: $zip_file ($bats BATs, $(ls "$answers" | wc -l) answers as the Linux build's)"
