#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The real program on a real X server: it opens, shows the resistor in its
# colours at their places, answers a click on a band, and ends with exit code 0
# when "Esci" is chosen.
set -euo pipefail
programma=$1
cartella=${2:-.}
. "$(dirname "$0")/../../scripts/xvfb.sh"

avvia_xvfb 1024x768
avvia_tarvelo "$programma"
# On a 1024 x 768 screen the window opens 819 x 474, centred.
[ "$WIDTH" = 819 ] && [ "$HEIGHT" = 474 ] || fallisci "window size ${WIDTH}x${HEIGHT}, expected 819x474"
sleep 0.5
fotografa "$cartella/e2e_main_window.png"

# Band 1 in its design colour: its rows give the vertical middle of the resistor.
x_di() { echo $((X + ($1 * WIDTH) / 632)); }
read -r alto basso <<<"$(righe_con_colore "$cartella/e2e_main_window.png" "$(x_di 205)" 768 "128,64,64")"
[ -n "${alto:-}" ] || fallisci "band 1 is not drawn in 0x00404080"
y=$(((alto + basso) / 2))
controlla() {  # controlla NAME DESIGN_X "r,g,b" [FILE]
  local c
  c=$(colore "${4:-$cartella/e2e_main_window.png}" "$(x_di "$2")" "$y")
  [ "$c" = "$3" ] || fallisci "$1 at x=$(x_di "$2"), y=$y is $c, expected $3"
}
controlla "left lead" 95 "212,212,212"
controlla "band 2 (black)" 245 "0,0,0"
controlla "band 3 (gold)" 285 "255,204,0"
controlla "band 4 (absent: the body shows)" 325 "223,228,199"
controlla "band 5 (absent)" 365 "223,228,199"
controlla "band 6 (absent)" 422 "223,228,199"
controlla "right lead" 530 "212,212,212"

# A left click moves band 1 to red, a right click back to the table brown.
xdotool mousemove "$(x_di 205)" "$y" click 1
sleep 0.3
fotografa "$cartella/e2e_after_click.png"
controlla "band 1 after a left click" 205 "255,0,0" "$cartella/e2e_after_click.png"
xdotool click 3
sleep 0.3
fotografa "$cartella/e2e_after_right_click.png"
controlla "band 1 after a right click" 205 "128,0,0" "$cartella/e2e_after_right_click.png"

# The keyboard alone: seven Tabs from the first button reach band 1, Up steps it.
xdotool key Tab Tab Tab Tab Tab Tab Tab Up
sleep 0.3
fotografa "$cartella/e2e_after_key.png"
controlla "band 1 after Up" 205 "255,0,0" "$cartella/e2e_after_key.png"
xdotool key shift+space
sleep 0.3
fotografa "$cartella/e2e_after_shift_space.png"
controlla "band 1 after Shift+Space" 205 "128,0,0" "$cartella/e2e_after_shift_space.png"
# On round the chain to the first button again.
xdotool key Tab Tab Tab Tab Tab Tab

# With automatic recalculation on and "abc" typed, opening a menu from the
# keyboard is no exit from the edit: no message box comes.
xdotool key --clearmodifiers alt+o
sleep 0.3
xdotool key Down Return
sleep 0.2
xdotool key Tab Tab Tab Tab ctrl+a a b c
sleep 0.2
xdotool key --clearmodifiers alt+o
sleep 0.4
nessun_messaggio "when the menu took the focus"
xdotool key Escape
sleep 0.2
xdotool key Escape
sleep 0.3
nessun_messaggio "when the menu gave the focus back"

# File > Esci ends the program with exit code 0.
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
attendi_fine "Esci"
echo "e2e main window: passed"
