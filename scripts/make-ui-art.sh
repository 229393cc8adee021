#!/usr/bin/env bash
# Regenerates the interface art from data-src/ui: the common atlas, the single icons, the
# application icon and the atlas contact sheet. The outputs are committed; the uiart content test
# fails when they drift from their sources.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release atlaspack >/dev/null
time build/release/bin/atlaspack --source data-src/ui --resources data/Resources \
  --sheet docs/content/ui-atlas.png --font data/Resources/Fonts/DejaVuSans.ttf \
  --texts data-src/tables/Language.csv --fonts data/Resources/Fonts
