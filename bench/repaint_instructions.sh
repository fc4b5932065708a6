#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The instructions of resizes with their complete repaint, Tarvelo's beside
# the fair floor's, counted by callgrind (which a busy machine's clock cannot
# disturb):
# - 10 repaints each at a size seen before and at new sizes, for three client
#   sizes, the counts running side by side, one process each;
# - each step of a live drag of the window's corner from 800 x 600 to
#   3840 x 2160 in 50 steps: the median and the worst step.
#
#   bench/repaint_instructions.sh [REPAINTS=10] [STEPS=50]   (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
volte=${1:-10}
passi=${2:-50}
cmake --preset release -DTARVELO_TESTS=ON -DTARVELO_BENCH=ON >/dev/null
cmake --build --preset release --target tarvelo_repaint_count >/dev/null
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
export QT_QPA_PLATFORM=offscreen

dimensioni=("1024 633" "1920 1080" "3840 2160")
for d in "${dimensioni[@]}"; do
  for modo in seen new; do
    for chi in tarvelo floor; do
      nome="$cartella/${modo}_${d// /x}_$chi"
      # shellcheck disable=SC2086 # the size is two words
      valgrind --tool=callgrind --callgrind-out-file="$nome.cg" --toggle-collect='*Ridipingi*' \
        build/release/bench/tarvelo_repaint_count "$modo" $d "$volte" ${chi/tarvelo/} >/dev/null 2>&1 &
    done
  done
done
wait
printf "%-11s %-5s %14s %14s %7s\n" client size tarvelo "fair floor" ratio
for d in "${dimensioni[@]}"; do
  for modo in seen new; do
    a=$(awk '/^(summary|totals):/ { print $2; exit }' "$cartella/${modo}_${d// /x}_tarvelo.cg")
    b=$(awk '/^(summary|totals):/ { print $2; exit }' "$cartella/${modo}_${d// /x}_floor.cg")
    awk -v d="${d/ /x}" -v m="$modo" -v a="$a" -v b="$b" 'BEGIN { printf "%-11s %-5s %14d %14d %7.3f\n", d, m, a, b, a / b }'
  done
done

echo
# conta NAME [floor]: one line per step, its instructions. A dump is made as
# each step begins and once after the last: all but the first (start-up) are steps.
conta() {
  valgrind --tool=callgrind --dump-before='*Ridipingi*' --dump-before='*FinePassi*' \
    --callgrind-out-file="$cartella/$1" build/release/bench/tarvelo_repaint_count drag 3840 2160 "$passi" ${2:+"$2"} \
    >/dev/null 2>&1
  for i in $(seq 2 $((passi + 1))); do awk '/^(summary|totals):/ { print $2; exit }' "$cartella/$1.$i"; done
}
conta tarvelo >"$cartella/a" &
conta floor floor >"$cartella/b" &
wait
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
