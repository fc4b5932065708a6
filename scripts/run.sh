#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Sets up what is missing, builds Tarvelo and starts it. The build has a
# folder of its own (build/run), so it never changes the ones the tests and
# the hand-made builds use.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/build_dir.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}"
cartella_scrivibile build/run
passo "configuring" cmake --preset run
passo "building Tarvelo (minutes on the first build)" cmake --build --preset run
exec build/run/app/tarvelo
