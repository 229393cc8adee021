#!/usr/bin/env bash
# The Debian package: cpack makes it from the build, its dependencies name what the game loads at
# run time, it holds every installed file where a desktop looks for it, and its unpacked copy
# plays two levels from / without the source or the build tree. check-deb.sh SOURCE BUILD
set -euo pipefail
source=$1 build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/doorrace-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libcurl4 libsdl2 libepoxy libssl libgl1; do
  [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/doorrace usr/share/doorrace/data/settings.json usr/share/doorrace/data/Config/LevelConfig.bytes \
            usr/share/doorrace/data/Scenes/Main.json usr/share/applications/doorrace.desktop \
            usr/share/icons/hicolor/256x256/apps/doorrace.png usr/share/metainfo/org.doorrace.DoorRace.metainfo.xml \
            usr/share/man/man6/doorrace.6; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
done
for table in "$source"/data/Config/*.bytes; do
  cmp -s "$table" "$root/usr/share/doorrace/data/Config/$(basename "$table")" || fail "the package's $(basename "$table") differs"
done
if grep -aqF "$source" "$root/usr/bin/doorrace"; then fail "the installed program names the source folder $source"; fi

out=$(cd / && XDG_CONFIG_HOME="$work/config" "$root/usr/bin/doorrace" --headless --autoplay --levels 2 \
        --save-dir "$work/save") || fail "the installed copy exited with $?: $out"
echo "$out"
[ "$(echo "$out" | tail -n 1)" = "done 2 levels 2 won" ] || fail "the installed copy did not play two levels"
