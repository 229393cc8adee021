#!/usr/bin/env bash
# Fuzzes the config table reader with libFuzzer: scripts/fuzz-tables.sh [SECONDS] (default 180).
# Builds with clang (address and undefined-behaviour sanitizers) into build/fuzz, starts from
# the seed corpus in tests/fuzz/corpus/table_reader and keeps what it finds in build/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-180}"
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -DSPDLOG_COMPILED_LIB -DSPDLOG_FMT_EXTERNAL -DSPDLOG_SHARED_LIB -DFMT_SHARED -I. \
  tests/fuzz/TableReaderFuzz.cpp game/config/tables/*.cpp platform/core/Log.cpp \
  -lspdlog -lfmt -pthread -o "$out/table_reader_fuzz"
"$out/table_reader_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=5 \
  -artifact_prefix="$out/" "$out/corpus" tests/fuzz/corpus/table_reader
