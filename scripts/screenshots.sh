#!/usr/bin/env bash
# Makes the pictures in docs/screenshots/ from windowed autoplay runs under a private Xvfb: the
# best bot through the first five levels (which bring in all five doors) for the start panel,
# the weapon choice, each operation, the race (with the ad banner under it), the win panel with its
# video offer and the ad card of that video; the idle bot for the rival first at the end and the
# lose panel.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh >/dev/null
scripts/build.sh release doorrace >/dev/null
shots=docs/screenshots
mkdir -p "$shots"
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
run() { xvfb-run -a -s "-screen 0 1280x1440x24" build/release/bin/doorrace --autoplay --seed 5 "$@"; }
args=()
for moment in start weapons race aligning speed strength lock password win advert; do
  args+=(--shoot "$moment=$shots/$moment.png")
done
run --levels 5 --save-dir "$save/best" "${args[@]}"
run --levels 1 --bot idle --save-dir "$save/idle" --shoot "rival=$shots/rival.png" --shoot "lose=$shots/lose.png"
ls -1 "$shots"/*.png
