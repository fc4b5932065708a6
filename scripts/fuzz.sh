#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the engine fuzzer and the combinations fuzzer, replays every seed as
# a test, then fuzzes each for a given time (60 seconds unless told) from its
# seeds; new inputs go to build/fuzz/corpus and build/fuzz/combinations_corpus,
# any crash to build/fuzz/crash-*.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
secondi=${1:-60}
. scripts/build_dir.sh
cartella_scrivibile build/fuzz
passo "configuring the fuzzer" cmake --preset fuzz -DTARVELO_WERROR=ON
passo "building the fuzzers" cmake --build --preset fuzz -j "$(nproc)" --target tarvelo_engine_fuzzer \
  tarvelo_combinations_fuzzer
ctest --preset fuzz -L fuzz
codice=0
# fuzza NAME CORPUS MAX_LEN: one fuzzer for the given time, from its seeds.
fuzza() {
  mkdir -p "build/fuzz/$2"
  local registro="build/fuzz/$1.log"
  "build/fuzz/tests/fuzz/tarvelo_$1_fuzzer" -max_total_time="$secondi" -max_len="$3" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ "build/fuzz/$2" "tests/fuzz/$2" >"$registro" 2>&1 || codice=$?
  grep -E '^(Done|stat::|==|SUMMARY|after event|INFO: seed|artifact_prefix|Test unit written|[a-z ]+: )' "$registro" || true
}
fuzza engine corpus 2048
fuzza combinations combinations_corpus 256
exit "$codice"
