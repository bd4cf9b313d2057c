#!/usr/bin/env bash
# Installs the Debian packages the project needs, where they are missing.
#   tools/setup.sh            what building, testing and running need
#   tools/setup.sh clang      and clang (the Release build with warnings as errors, the fuzz targets)
#   tools/setup.sh windows    and the mingw-w64 cross compiler and wine (tools/cross_test_windows.sh)
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic xvfb xauth python3-ezdxf)
for extra in "$@"; do
  case $extra in
    clang) packages+=(clang) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix wine wine64 googletest) ;;
    *) echo "setup.sh: unknown group $extra (clang, windows)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=""
  [ "$(id -u)" -eq 0 ] || as_root="sudo"
  $as_root apt-get update -q
  DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
