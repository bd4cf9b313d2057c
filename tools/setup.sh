#!/usr/bin/env bash
# Installs the Debian packages the project needs, where they are missing, and the German locale
# (de_DE.UTF-8) that the tests of reading grouped numbers under a decimal comma run in.
#   tools/setup.sh            what building, testing and running need
#   tools/setup.sh clang      and clang (the Release build with warnings as errors, the fuzz targets)
#                             and clang-tidy (tools/tidy.sh) and clang-format (tools/format.sh)
#   tools/setup.sh windows    and the mingw-w64 cross compiler and wine (tools/cross_test_windows.sh)
set -euo pipefail
packages=(build-essential cmake ninja-build pkg-config libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-translations-l10n fonts-ipafont-gothic xvfb xauth python3-ezdxf locales)
for extra in "$@"; do
  case $extra in
    clang) packages+=(clang clang-tidy clang-format) ;;
    windows) packages+=(g++-mingw-w64-x86-64-posix wine wine64 googletest) ;;
    *) echo "setup.sh: unknown group $extra (clang, windows)" >&2; exit 2 ;;
  esac
done
as_root=""
[ "$(id -u)" -eq 0 ] || as_root="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $as_root apt-get update -q
  DEBIAN_FRONTEND=noninteractive $as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# de_DE.UTF-8 enabled in /etc/locale.gen and compiled by locale-gen, Debian's way, so that it stays
# when the locales package is upgraded (a bare Debian image has only C, C.UTF-8 and POSIX).
# `locale -a` lists it as de_DE.utf8.
if ! grep -qix 'de_DE\.utf-\?8' <<< "$(locale -a 2>/dev/null)"; then
  echo "Generating the locale de_DE.UTF-8"
  if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    $as_root sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | $as_root tee -a /etc/locale.gen >/dev/null
  fi
  $as_root locale-gen
fi
