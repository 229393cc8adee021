#!/usr/bin/env bash
# The include check fails on an include against the plan: a copy of the engine, framework and
# game sources with one planted in a framework room (reaching up into the game) and one in a game
# room (reaching sideways, from the track into the panels). The check must name both, by file and
# line, and pass the copy once they are gone again.
#   planted-include.sh SOURCE_ROOT PLAN
set -euo pipefail
root="$1" plan="$2"
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
for top in platform framework game; do
  (cd "$root" && find "$top" \( -name '*.h' -o -name '*.cpp' \) -print0) | (cd "$root" && xargs -0 cp --parents -t "$copy")
done
check() { python3 "$root/scripts/check-includes.py" "$plan" "$copy"; }

check >/dev/null || { echo "the copy fails before anything is planted:"; check; exit 1; }
printf '// planted\n\n#include "game/model/LevelModel.h"\n' >"$copy/framework/core/Planted.cpp"
printf '// planted\n#include "game/ui/LevelPanel.h"\n' >"$copy/game/track/Planted.cpp"
if out="$(check)"; then
  echo "the check passed with includes against the plan:"; echo "$out"; exit 1
fi
for fault in 'framework/core/Planted.cpp:3: ' 'game/track/Planted.cpp:2: '; do
  grep -qF "$fault" <<<"$out" || { echo "the check did not name $fault:"; echo "$out"; exit 1; }
done
echo "$out" | tail -1
