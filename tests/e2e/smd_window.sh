#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The SMD window in the real program on a real X server, from the keyboard
# alone: opened from its menu, a refused code said inside it with no message
# box, a code read with Enter and drawn on the resistor, a refusal of the main
# window in the main window's own message box, Escape hides it, and "Esci"
# still ends the program with exit code 0.
set -euo pipefail
programma=$1
cartella=${2:-.}
. "$(dirname "$0")/../../scripts/xvfb.sh"

avvia_xvfb 1024x768
avvia_tarvelo "$programma"
sleep 0.5
tasti() { for t in "$@"; do xdotool key --clearmodifiers "$t"; sleep 0.15; done; }

tasti alt+t s
smd=$(timeout 10 xdotool search --sync --onlyvisible --name '^Codice SMD$' | head -n1)
[ -n "$smd" ] || fallisci "Strumenti > Codice SMD... showed no window"
# Below the drawn resistor, so that both can be seen.
xdotool windowmove "$smd" 0 440
sleep 0.3

# A refused code: one maroon line in the window, and no message box.
tasti 0 1 q Return
sleep 0.3
nessun_messaggio "for a refused code"
fotografa "$cartella/e2e_smd_refused.png"
rosso=$(convert "$cartella/e2e_smd_refused.png" -crop "620x22+10+$((440 + 166))" +repage -depth 8 txt:- | grep -c '(128,0,0)' || true)
[ "$rosso" -gt 20 ] || fallisci "no refusal line under the edits ($rosso maroon pixels)"

# 4992 is 49.9 kilohm at 1%: yellow, white, white, red, brown on the resistor.
tasti ctrl+a 4 9 9 2 Return Tab Tab space
sleep 0.5
nessun_messaggio "for a value the resistor can show"
fotografa "$cartella/e2e_smd_shown.png"
x_di() { echo $((X + ($1 * WIDTH) / 632)); }
read -r alto basso <<<"$(righe_con_colore "$cartella/e2e_smd_shown.png" "$(x_di 205)" 430 "255,255,0")"
[ -n "${alto:-}" ] || fallisci "band 1 is not yellow after Mostra sul resistore"
y=$(((alto + basso) / 2))
controlla() {  # controlla NAME DESIGN_X "r,g,b"
  local c
  c=$(colore "$cartella/e2e_smd_shown.png" "$(x_di "$2")" "$y")
  [ "$c" = "$3" ] || fallisci "$1 at x=$(x_di "$2"), y=$y is $c, expected $3"
}
controlla "band 2 (white)" 245 "255,255,255"
controlla "band 3 (white)" 285 "255,255,255"
controlla "band 4 (red, x100)" 325 "255,0,0"
controlla "band 5 (brown, 1%)" 365 "128,0,0"

# R05 is 0.05 ohm, below what the colour code shows: the main window says so.
tasti alt+c ctrl+a R 0 5 Return Tab Tab space
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^Errore!$' | head -n1)
[ -n "$box" ] || fallisci "the main window's refusal showed no message box"
tasti Return
sleep 0.5
nessun_messaggio "after it was closed"
[ "$(xdotool getwindowfocus)" = "$smd" ] || fallisci "the SMD window did not get the keyboard back"

# Escape hides it.
tasti Escape
sleep 0.3
if xdotool search --onlyvisible --name '^Codice SMD$' >/dev/null 2>&1; then fallisci "Escape did not hide the window"; fi

xdotool windowfocus "$finestra"
sleep 0.3
tasti alt+f e
attendi_fine "Esci"
echo "e2e SMD window: passed"
