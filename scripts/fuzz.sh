#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Builds the engine fuzzer, replays every seed as a test, then fuzzes for a
# given time (60 seconds unless told) from the seeds; new inputs go to
# build/fuzz/corpus, any crash to build/fuzz/crash-*.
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
passo "building the fuzzer" cmake --build --preset fuzz -j "$(nproc)" --target tarvelo_engine_fuzzer
ctest --preset fuzz -L fuzz
mkdir -p build/fuzz/corpus
registro=build/fuzz/fuzz.log
codice=0
build/fuzz/tests/fuzz/tarvelo_engine_fuzzer -max_total_time="$secondi" -max_len=2048 -print_final_stats=1 \
  -dict=tests/fuzz/engine.dict \
  -artifact_prefix=build/fuzz/ build/fuzz/corpus tests/fuzz/corpus >"$registro" 2>&1 || codice=$?
grep -E '^(Done|stat::|==|SUMMARY|after event|INFO: seed|artifact_prefix|Test unit written)' "$registro" || true
exit "$codice"
