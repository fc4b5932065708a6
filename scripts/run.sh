#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Sets up what is missing, builds Tarvelo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}"

cmake --preset release -DTARVELO_TESTS=OFF -DTARVELO_BENCH=OFF >/dev/null
cmake --build --preset release >/dev/null
exec build/release/app/tarvelo
