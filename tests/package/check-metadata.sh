#!/usr/bin/env bash
# The desktop metadata a packager ships: the desktop entry and the software-centre entry pass
# their validators, --version says the project's version on one line, and the manual page is
# made from the real --help. check-metadata.sh SOURCE BUILD VERSION
set -euo pipefail
source=$1 build=$2 version=$3
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$source/apps/doorrace/doorrace.desktop"
appstreamcli validate --no-net "$build"/share/*.metainfo.xml
grep -q "<release version=\"$version\"" "$build"/share/*.metainfo.xml || fail "the metainfo lacks release $version"

out=$("$build/bin/doorrace" --version) || fail "--version exited with $?"
[ "$out" = "doorrace $version" ] || fail "--version printed '$out', expected 'doorrace $version'"

man=$build/share/doorrace.6
[ -f "$man" ] || fail "no manual page at $man"
grep -q '^\.TH DOORRACE "6"' "$man" || fail "the manual page is not in section 6"
grep -q "$version" "$man" || fail "the manual page lacks the version"
for flag in headless autoplay replay version; do
  grep -q -- "-\\\\-$flag" "$man" || fail "the manual page lacks --$flag"
done
echo "metadata ok: doorrace $version"
