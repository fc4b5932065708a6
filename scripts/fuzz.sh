#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the engine fuzzer, the SMD code fuzzer and the combinations fuzzer,
# replays every seed as a test, then fuzzes for a given time (60 seconds
# unless told) from the seeds: half of it on the engine's events, a quarter on
# the SMD codes and a quarter on the combinations search; new inputs go to
# build/fuzz/corpus, build/fuzz/smd_corpus and build/fuzz/combinations_corpus,
# any crash to build/fuzz/crash-*, build/fuzz/smd-crash-* and
# build/fuzz/combinations-crash-*.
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
passo "building the fuzzer" cmake --build --preset fuzz -j "$(nproc)" --target tarvelo_engine_fuzzer tarvelo_smd_fuzzer \
  tarvelo_combinations_fuzzer
ctest --preset fuzz -L fuzz
mkdir -p build/fuzz/corpus build/fuzz/smd_corpus build/fuzz/combinations_corpus
# At least a second each: a time of 0 would tell libFuzzer to run for ever.
smd=$((secondi / 4 > 0 ? secondi / 4 : 1))
combinazioni=$smd
motore=$((secondi - smd - combinazioni > 0 ? secondi - smd - combinazioni : 1))
codice=0
# fuzza NAME SECONDS MAX_LEN ARTIFACT_PREFIX CORPUS...
fuzza() {
  local nome=$1 tempo=$2 lunghezza=$3 prefisso=$4 esito=0
  shift 4
  local registro="build/fuzz/$nome.log"
  "build/fuzz/tests/fuzz/$nome" -max_total_time="$tempo" -max_len="$lunghezza" -print_final_stats=1 \
    -artifact_prefix="$prefisso" "$@" >"$registro" 2>&1 || esito=$?
  grep -E '^(Done|stat::|==|SUMMARY|after event|for the text|INFO: seed|artifact_prefix|Test unit written|[a-z ]+: )' \
    "$registro" || true
  [ "$esito" -eq 0 ] || codice=$esito
}
fuzza tarvelo_engine_fuzzer "$motore" 2048 build/fuzz/ -dict=tests/fuzz/engine.dict build/fuzz/corpus tests/fuzz/corpus
fuzza tarvelo_smd_fuzzer "$smd" 64 build/fuzz/smd- build/fuzz/smd_corpus tests/fuzz/smd_corpus
fuzza tarvelo_combinations_fuzzer "$combinazioni" 256 build/fuzz/combinations- build/fuzz/combinations_corpus \
  tests/fuzz/combinations_corpus
exit "$codice"
