#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The instructions Tarvelo and the start-up floor run, in all their threads,
# from process start to the first paint of the main window, counted by
# callgrind on Xvfb, which a busy machine's clock cannot tell apart; the
# program is ended once painted and settled. Beside them the fair floor,
# stock widgets in Tarvelo's fonts opened at its size, which tells what the
# fonts cost from what Tarvelo's own code does. The three alternate round by
# round; prints each round's counts and Tarvelo's ratios to both floors. With
# KEEP=1 the callgrind files stay in build/release/bench/ for callgrind_annotate.
#
#   bench/startup_instructions.sh [ROUNDS=3]      (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
giri=${1:-3}
cmake --preset release -DTARVELO_TESTS=ON -DTARVELO_BENCH=ON >/dev/null
cmake --build --preset release --target tarvelo tarvelo_startup_floor tarvelo_fair_floor tarvelo_paint_timer >/dev/null
. scripts/xvfb.sh
avvia_xvfb 1024x768
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"; kill "$XVFB_PID" 2>/dev/null || true' EXIT

cartella=build/release/bench
# conta NAME PROGRAM: the instructions of one start to the first paint.
conta() {
  local file="$cartella/callgrind.startup.$1"
  "$cartella/tarvelo_paint_timer" valgrind --tool=callgrind --callgrind-out-file="$file" "$2" >/dev/null 2>&1 || true
  awk '/^(summary|totals):/ { print $2; exit }' "$file"
  [ "${KEEP:-0}" = 1 ] || rm -f "$file"
}
for giro in $(seq "$giri"); do
  a=$(conta "tarvelo.$giro" build/release/app/tarvelo)
  b=$(conta "floor.$giro" "$cartella/tarvelo_startup_floor")
  c=$(conta "fair.$giro" "$cartella/tarvelo_fair_floor")
  awk -v g="$giro" -v a="$a" -v b="$b" -v c="$c" 'BEGIN {
    printf "round %d: tarvelo %d, start-up floor %d (ratio %.3f), fair floor %d (ratio %.3f)\n", g, a, b, a / b, c, a / c }'
done
