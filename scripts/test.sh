#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Sets up what is missing, then builds and runs the whole test suite: once in
# the development build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors in both. Each step says one line; the details of a step
# show only when it fails, and each test run ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/build_dir.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
for cartella in build/fuzz build/default build/asan; do cartella_scrivibile "$cartella"; done

jobs=$(nproc)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
# Qt wants a private runtime folder; without one it warns on every start.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

echo "== fuzzer: every seed, then a short run"
scripts/fuzz.sh 60

# ctest's own lines for the failures and the closing summary; the rest of its
# output, one line per test, only when something failed.
prova() {  # prova PRESET
  local registro codice=0
  registro=$(mktemp)
  ctest --preset "$1" -j "$jobs" >"$registro" 2>&1 || codice=$?
  if [ "$codice" -ne 0 ]; then cat "$registro"; else sed -n '/tests passed/,$p' "$registro"; fi
  rm -f "$registro"
  return "$codice"
}

for preset in default asan; do
  echo "== $preset build"
  passo "configuring" cmake --preset "$preset" -DTARVELO_WERROR=ON
  passo "building (many minutes on the first build)" cmake --build --preset "$preset" -j "$jobs"
  echo "-- testing"
  prova "$preset"
done
