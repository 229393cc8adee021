#!/usr/bin/env bash
# Regenerates the 3D content from data-src/models and renders its contact sheets into
# docs/content/ under a virtual display: scripts/gallery.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release contentgen gallery
build/release/bin/contentgen data-src/models data/Resources
xvfb-run -a -s "-screen 0 1280x1440x24" build/release/bin/gallery --out docs/content
