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
cmake --preset release >/dev/null
cmake --build --preset release --target tarvelo tarvelo_widget_floor tarvelo_map_timer >/dev/null
. tests/e2e/xvfb.sh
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
t_app=$(echo "${tempi[tarvelo]}" | mediana)
t_floor=$(echo "${tempi[floor]}" | mediana)
m_app=$(echo "${memorie[tarvelo]}" | mediana)
m_floor=$(echo "${memorie[floor]}" | mediana)
printf '%-10s %12s %14s\n' "" "start (ms)" "peak RSS (KiB)"
printf '%-10s %12s %14s\n' tarvelo "$t_app" "$m_app" floor "$t_floor" "$m_floor"
awk -v a="$t_app" -v b="$t_floor" -v c="$m_app" -v d="$m_floor" \
  'BEGIN { printf "ratio      %12.2f %14.2f   (targets 1.15 and 1.10, medians of %d runs)\n", a/b, c/d, '"$runs"' }'
rm -rf "$XDG_RUNTIME_DIR"
