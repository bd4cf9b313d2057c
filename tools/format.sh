#!/usr/bin/env bash
# The house style (.clang-format) over every C++ file the repository tracks.
#   tools/format.sh           formats them in place
#   tools/format.sh --check   changes nothing; lists each file that differs from the style and
#                             fails (CI runs this), so a badly formatted change does not land
# Generated tables say "clang-format off" at their top and are kept as their generators write them.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format.sh: clang-format is not installed (tools/setup.sh clang)" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  # One clang-format per batch of files, on both cores; each file off the style is named once.
  mapfile -t bad < <(printf '%s\0' "${files[@]}" | xargs -0 -P2 -n64 clang-format --dry-run 2>&1 |
                     sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
  if [ ${#bad[@]} -gt 0 ]; then
    echo "Not in the house style ($(clang-format --version | sed 's/.*version //')): ${#bad[@]} file(s)" >&2
    printf '  %s\n' "${bad[@]}" >&2
    echo "Run tools/format.sh and commit the result." >&2
    exit 1
  fi
  echo "format: ${#files[@]} files in the house style"
else
  printf '%s\0' "${files[@]}" | xargs -0 clang-format -i
fi
