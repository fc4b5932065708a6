#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Sets up what is missing, then builds and runs the whole test suite: once in
# the development build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# Warnings are errors in both.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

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

for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" -DTARVELO_WERROR=ON >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
