#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The instructions of each step of a live drag of the window's corner from
# 800 x 600 to W x H, for Tarvelo and for the fair floor, counted by callgrind
# (a busy machine's clock cannot tell the worst step of two programs apart).
# Prints both programs' median and worst step and Tarvelo's ratios.
#
#   bench/drag_instructions.sh [W=3840] [H=2160] [STEPS=50]   (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
w=${1:-3840}
h=${2:-2160}
passi=${3:-50}
cmake --preset release -DTARVELO_TESTS=ON -DTARVELO_BENCH=ON >/dev/null
cmake --build --preset release --target tarvelo_repaint_count >/dev/null
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
export QT_QPA_PLATFORM=offscreen

# conta NAME [floor]: one line per step, its instructions. A dump is made as
# each step begins and once after the last: all but the first (start-up) are steps.
conta() {
  valgrind --tool=callgrind --dump-before='*Ridipingi*' --dump-before='*FinePassi*' \
    --callgrind-out-file="$cartella/$1" build/release/bench/tarvelo_repaint_count drag "$w" "$h" "$passi" ${2:+"$2"} \
    >/dev/null 2>&1
  for i in $(seq 2 $((passi + 1))); do awk '/^(summary|totals):/ { print $2; exit }' "$cartella/$1.$i"; done
}
conta tarvelo >"$cartella/a"
conta floor floor >"$cartella/b"
awk -v passi="$passi" '
  function mediana(v, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  FNR == NR { a[++na] = $1; if ($1 > ma) ma = $1; next }
  { b[++nb] = $1; if ($1 > mb) mb = $1 }
  END {
    if (na != passi || nb != passi) { printf "expected %d steps, counted %d and %d\n", passi, na, nb; exit 1 }
    x = mediana(a, na); y = mediana(b, nb)
    printf "median step: tarvelo %.1f M, fair floor %.1f M, ratio %.3f\n", x / 1e6, y / 1e6, x / y
    printf "worst step:  tarvelo %.1f M, fair floor %.1f M, ratio %.3f\n", ma / 1e6, mb / 1e6, ma / mb
  }' "$cartella/a" "$cartella/b"
