#!/usr/bin/env bash
# Fuzzes every reader of outside bytes with libFuzzer: scripts/fuzz.sh [SECONDS] [TARGET...]
# (60 s each by default; FUZZ_JOBS targets at once, 4 by default). Installs clang, builds the
# clang preset's fuzz targets and runs each from its seeds (tests/fuzz/corpus/<target>) plus what
# earlier runs learnt (build/clang/fuzz/<target>/corpus). A crash is kept as a file in
# build/clang/fuzz/<target>/crashes, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
scripts/deps.sh clang libclang-rt-dev
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=($(sed -n 's/^dr_fuzz_target(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt))
fi
scripts/build.sh clang "${targets[@]/#/fuzz_}"

run() {
  local target="$1" work="build/clang/fuzz/$1"
  mkdir -p "$work/corpus" "$work/crashes"
  if "build/clang/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/crashes/" "$work/corpus" "tests/fuzz/corpus/$target" >"$work/log" 2>&1; then
    echo "$target: clean, $(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$work/log") runs, corpus $(ls "$work/corpus" | wc -l) files"
  else
    echo "$target: FAILED, see $work/log and $work/crashes"
    return 1
  fi
}
export -f run
export seconds
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-4}" -I{} bash -c 'run {}'
