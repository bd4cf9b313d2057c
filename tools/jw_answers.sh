#!/usr/bin/env bash
# Runs `kobaru jw` over the sample exchange files listed in tests/jwcad/answers/cases.txt and
# writes each answer into a folder:
#   tools/jw_answers.sh "KOBARU COMMAND" OUTPUT_FOLDER
# e.g. tools/jw_answers.sh build/kobaru tests/jwcad/answers, or "wine Kobaru/kobaru.exe".
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
read -r -a kobaru <<< "$1"
# Paths in the command hold from any folder.
for i in "${!kobaru[@]}"; do
  [ -e "${kobaru[$i]}" ] && kobaru[$i]=$(realpath "${kobaru[$i]}")
done
mkdir -p "$2"
out=$(cd "$2" && pwd)
while read -r answer fixture words; do
  [[ -z "$answer" || "$answer" == \#* ]] && continue
  cp "$source_dir/tests/jwcad/exchange/$fixture" "$out/$answer"
  read -r -a extra <<< "$words"
  # Run in the answer's folder with the file's bare name, as a BAT does after #cd.
  status=0
  (cd "$out" && "${kobaru[@]}" jw "${extra[@]}" "$answer" 2>/dev/null) || status=$?
  if [[ "$answer" == refused-* ]]; then expected=3; else expected=0; fi
  if [ "$status" -ne "$expected" ]; then
    echo "jw_answers: $answer: exit status $status, not $expected" >&2
    exit 1
  fi
done < "$source_dir/tests/jwcad/answers/cases.txt"
