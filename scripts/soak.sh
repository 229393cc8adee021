#!/usr/bin/env bash
# The soak run (label soak, left out of ./test): the long autoplay runs in the sanitizer build,
# with the leak checker on. Takes a while. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
targets=(doorrace)
for d in $(find tests/soak -name '*.cpp' -printf '%h\n' 2>/dev/null | sort -u); do
  targets+=("test_$(echo "${d#tests/}" | tr / _)")
done
scripts/build.sh asan "${targets[@]}"
cd build/asan
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$PWD/../../scripts/lsan-suppressions.txt" \
  ctest --output-on-failure -L soak "$@"
