#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Screenshots of the main window and of each reference window, made on Xvfb
# from the built program, for the README: docs/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release --target tarvelo >/dev/null
. scripts/xvfb.sh
avvia_xvfb 1024x768
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
programma=build/release/app/tarvelo
principale='^Calcolatrice per Codice a Colori$'

tasti() { for t in "$@"; do xdotool key --clearmodifiers "$t"; sleep 0.25; done; }

# fotografa_finestra FILE TITLE KEYS...: a fresh start, the keys, then the window with that title.
fotografa_finestra() {
  local file=$1 titolo=$2
  shift 2
  "$programma" &
  APP_PID=$!
  local finestra
  finestra=$(timeout 30 xdotool search --sync --onlyvisible --name "$principale" | head -n1)
  sleep 0.4
  eval "$(xdotool getwindowgeometry --shell "$finestra")"
  xdotool mousemove $((X + WIDTH - 10)) $((Y + HEIGHT - 10))
  tasti "$@"
  sleep 0.5
  local id
  id=$(xdotool search --onlyvisible --name "$titolo" | tail -n1)
  import -window "$id" "docs/$file"
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null || true
  APP_PID=
  echo "docs/$file"
}

# 4.7 kilohm at 1% with 50 ppm: the six-band code, typed as a user would.
fotografa_finestra main_window.png "$principale" Tab Tab Tab Tab ctrl+a 4 7 0 0 Tab ctrl+a 1 percent Tab 5 0 Return shift+Tab
fotografa_finestra colour_code.png '^Codice a Colori per Resistori$' alt+s c
fotografa_finestra series_e12.png '^Serie E12$' alt+s v Down Down Return
fotografa_finestra help.png '^Come usare Tarvelo$' alt+a Return
fotografa_finestra about.png '^Informazioni su Tarvelo$' alt+a Down Return
fotografa_finestra licence.png '^GNU General Public License$' alt+a Down Down Return
# A code read, then a value written in the three kinds.
fotografa_finestra smd_code.png '^Codice SMD$' alt+t s 4 9 9 2 Return Tab Tab Tab 4 9 period 9 k Return
rm -rf "$XDG_RUNTIME_DIR"
