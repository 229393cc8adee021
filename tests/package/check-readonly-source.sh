#!/usr/bin/env bash
# A build leaves its source alone: a read-only copy of the source configures and builds what the
# build makes from the sources (the tables, the version header, the metainfo) into a build tree
# of its own. check-readonly-source.sh SOURCE
set -euo pipefail
source=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/doorrace-readonly-XXXXXX")
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT

tar -C "$source" --exclude=./build --exclude=./.git -cf - . | tar -C "$work" --one-top-level=src -xf -
chmod -R a-w "$work/src"
export CCACHE_BASEDIR="$work/src" CCACHE_NOHASHDIR=true
cmake -S "$work/src" -B "$work/build" -G Ninja -DDR_BUILD_BENCH=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" --target config_tables >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
for table in "$work"/src/data/Config/*.bytes; do
  cmp "$table" "$work/build/tables/$(basename "$table")"
done
[ -f "$work"/build/share/org.doorrace.DoorRace.metainfo.xml ] && [ -f "$work"/build/generated/AppVersion.h ]
echo "a read-only source builds its tables into the build tree"
