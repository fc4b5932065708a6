#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The instructions of a resize with its complete repaint, Tarvelo's beside the
# fair floor's, counted by callgrind (which a busy machine's clock cannot
# disturb): 10 repaints each at a size seen before and at new sizes, for three
# client sizes. The counts run side by side, one process each.
#
#   bench/repaint_instructions.sh [REPAINTS=10]   (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
volte=${1:-10}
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
