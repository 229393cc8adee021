#!/usr/bin/env bash
# Formats the project's C++ sources with the house style (.clang-format): scripts/format.sh [FILES...]
# Without files it formats every tracked source; --check lists the files that differ and fails.
set -euo pipefail
cd "$(dirname "$0")/.."
check=false
if [ "${1:-}" = "--check" ]; then check=true; shift; fi
if [ $# -eq 0 ]; then
  # Sources that hold JavaScript for the browser (EM_JS, EM_ASM) are left alone: the formatter
  # would take it for C++ and break it.
  mapfile -t files < <(git ls-files '*.h' '*.cpp' | xargs grep -L 'EM_JS\|EM_ASM')
else
  files=("$@")
fi
if $check; then
  status=0
  for f in "${files[@]}"; do
    clang-format --style=file "$f" | cmp -s "$f" - || { echo "$f"; status=1; }
  done
  exit $status
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --style=file -i
