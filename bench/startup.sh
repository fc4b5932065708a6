#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up of Tarvelo on Xvfb beside the start-up floor (a bare Qt Widgets
# program with a similar widget tree, opened at Tarvelo's own window size):
# the time from process start to the first paint of the main window (its
# first X DAMAGE event) and to its map, the peak resident memory (VmHWM) and
# the proportional memory (Pss). The two programs alternate round by round;
# each figure is the median of the per-round ratios, with their spread.
#
#   bench/startup.sh [--display :N] [ROUNDS=21]      (builds the release preset first)
#
# Its Xvfb runs on the display named by --display or by TARVELO_BENCH_DISPLAY,
# otherwise on the first free one.
set -euo pipefail
cd "$(dirname "$0")/.."
schermo=${TARVELO_BENCH_DISPLAY:-}
if [ "${1:-}" = --display ]; then
  schermo=${2:?--display wants a display, as :5}
  shift 2
fi
giri=${1:-21}
if [ -n "$schermo" ] && [[ ! $schermo =~ ^:[0-9]+$ ]]; then
  echo "bench/startup.sh: the display is given as :N, not as '$schermo'" >&2
  exit 2
fi
cmake --preset release -DTARVELO_TESTS=ON -DTARVELO_BENCH=ON >/dev/null
cmake --build --preset release --target tarvelo tarvelo_startup_floor tarvelo_paint_timer >/dev/null
. scripts/xvfb.sh
avvia_xvfb 1024x768 "$schermo"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
risultati=$(mktemp)
trap 'rm -rf "$XDG_RUNTIME_DIR" "$risultati"; kill "$XVFB_PID" 2>/dev/null || true' EXIT

timer=build/release/bench/tarvelo_paint_timer
# One warm-up each, so that the first round does not pay for a cold disk cache.
"$timer" build/release/app/tarvelo >/dev/null
"$timer" build/release/bench/tarvelo_startup_floor >/dev/null
for giro in $(seq "$giri"); do
  a=$("$timer" build/release/app/tarvelo)
  b=$("$timer" build/release/bench/tarvelo_startup_floor)
  echo "$giro $a $b" >>"$risultati"
done

# Columns: round, then map, paint, VmHWM, Pss of Tarvelo, then of the floor.
awk -v giri="$giri" '
  function mediana(v, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function riga(nome, col, unita,   i, r, a, b, lo, hi) {
    lo = 1e9; hi = 0
    for (i = 1; i <= NR; ++i) {
      r[i] = A[i, col] / B[i, col]; a[i] = A[i, col]; b[i] = B[i, col]
      if (r[i] < lo) lo = r[i]; if (r[i] > hi) hi = r[i]
    }
    printf "%-12s %.3f  spread %.3f..%.3f  (tarvelo %.1f %s, floor %.1f %s, median of %d rounds)\n",
           nome, mediana(r, NR), lo, hi, mediana(a, NR), unita, mediana(b, NR), unita, NR
  }
  { for (c = 1; c <= 4; ++c) { A[NR, c] = $(c + 1); B[NR, c] = $(c + 5) } }
  END {
    riga("first_paint", 2, "ms"); riga("map", 1, "ms"); riga("vmhwm", 3, "KiB"); riga("pss", 4, "KiB")
  }' "$risultati"
