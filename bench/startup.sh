#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Start-up time (until the main window is mapped) and peak memory of Tarvelo on
# Xvfb, over several runs, beside a bare Qt Widgets program of the same widget
# tree: the toolkit's floor.
#
#   bench/startup.sh [RUNS]      (builds the release preset first)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
cmake --preset release -DTARVELO_TESTS=ON -DTARVELO_BENCH=ON >/dev/null
cmake --build --preset release --target tarvelo tarvelo_widget_floor tarvelo_map_timer >/dev/null
. scripts/xvfb.sh
avvia_xvfb 1024x768
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

timer=build/release/bench/tarvelo_map_timer
declare -A tempi memorie
for _ in $(seq "$runs"); do
  # Alternate, so that both see the same state of the machine.
  for nome in tarvelo floor; do
    case $nome in
      tarvelo) prog=build/release/app/tarvelo ;;
      floor) prog=build/release/bench/tarvelo_widget_floor ;;
    esac
    read -r ms kib < <("$timer" "$prog" 2>/dev/null)
    tempi[$nome]+="$ms "
    memorie[$nome]+="$kib "
  done
done
mediana() { tr ' ' '\n' | grep -v '^$' | sort -g | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# The fastest run shows the cost with the least of the machine's noise in it.
minimo() { tr ' ' '\n' | grep -v '^$' | sort -g | head -n1; }
t_app=$(echo "${tempi[tarvelo]}" | mediana)
t_floor=$(echo "${tempi[floor]}" | mediana)
t_app_min=$(echo "${tempi[tarvelo]}" | minimo)
t_floor_min=$(echo "${tempi[floor]}" | minimo)
m_app=$(echo "${memorie[tarvelo]}" | mediana)
m_floor=$(echo "${memorie[floor]}" | mediana)
printf '%-10s %12s %12s %14s\n' "" "median (ms)" "fastest (ms)" "peak RSS (KiB)"
printf '%-10s %12s %12s %14s\n' tarvelo "$t_app" "$t_app_min" "$m_app" floor "$t_floor" "$t_floor_min" "$m_floor"
awk -v a="$t_app" -v b="$t_floor" -v e="$t_app_min" -v f="$t_floor_min" -v c="$m_app" -v d="$m_floor" \
  'BEGIN { printf "ratio      %12.2f %12.2f %14.2f   (targets 1.15 and 1.10, %d runs each)\n", a/b, e/f, c/d, '"$runs"' }'
rm -rf "$XDG_RUNTIME_DIR"
