#!/usr/bin/env bash
# The web build and its tests in a real browser (tests/web/web_test.py, arguments go to it):
# installs emscripten and chromium when missing, builds the desktop runner (the autoplay's
# reference) and the preset "web".
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh emscripten chromium
scripts/build.sh release doorrace
scripts/build.sh web
exec python3 tests/web/web_test.py "$@"
