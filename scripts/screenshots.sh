#!/usr/bin/env bash
# Makes the pictures in docs/screenshots/ from windowed autoplay runs under a private Xvfb: the
# best bot through the first five levels (which bring in all five doors) for the start panel,
# the weapon choice, each operation, the race (with the ad banner under it), the win panel with its
# video offer and the ad card of that video; one more level on that save for the shop, where the
# bot has bought outfits by then (worn, owned and locked ones); the idle bot for the rival first
# at the end and the lose panel. Then languages.png: the start panel, the lock and the win panel in
# every language, two languages a row, from level 4 (the security door's first level).
# ImageMagick's montage lays the sheet out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh imagemagick >/dev/null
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
run --levels 1 --save-dir "$save/best" --shoot "shop=$shots/shop.png"
run --levels 1 --bot idle --save-dir "$save/idle" --shoot "rival=$shots/rival.png" --shoot "lose=$shots/lose.png"

languages=(en zh-Hans ja ko es pt-BR fr de ru tr id)
tiles=()
for code in "${languages[@]}"; do
  mkdir -p "$save/$code"
  echo '{"Level_Index_Key": 4}' > "$save/$code/prefs.json"
  run --levels 1 --lang "$code" --save-dir "$save/$code" \
    --shoot "start=$save/$code-start.png" --shoot "lock=$save/$code-lock.png" --shoot "win=$save/$code-win.png" >/dev/null
  for moment in start lock win; do tiles+=(-label "$code $moment" "$save/$code-$moment.png"); done
done
montage "${tiles[@]}" -tile 6x -geometry 250x445+6+6 -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  -pointsize 22 -fill white -background '#23263a' -colors 256 "PNG8:$shots/languages.png"
ls -1 "$shots"/*.png
