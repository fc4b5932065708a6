#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The combinations window on a real X server, by the keyboard alone: the menu
# opens it, Enter lists the combinations, a target it cannot read gives a red
# line instead, Escape hides it, and the program still ends with exit code 0.
set -euo pipefail
programma=$1
cartella=${2:-.}
. "$(dirname "$0")/../../scripts/xvfb.sh"

avvia_xvfb 1024x768
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
"$programma" &
APP_PID=$!
principale=$(timeout 30 xdotool search --sync --onlyvisible --name '^Calcolatrice per Codice a Colori$' | head -n1)
[ -n "$principale" ] || fallisci "the main window did not appear"
sleep 0.5
titolo='^Combinazioni serie/parallelo$'
xdotool key --clearmodifiers alt+t
sleep 0.3
xdotool key c
finestra=$(timeout 10 xdotool search --sync --onlyvisible --name "$titolo" | tail -n1)
[ -n "$finestra" ] || fallisci "the combinations window did not open"
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$finestra")"
import -window "$finestra" "$cartella/e2e_combinations_empty.png"

# The lower half of the window, where the lines come.
meta_bassa() { convert "$1" -crop "${WIDTH}x$((HEIGHT / 2))+0+$((HEIGHT / 2))" +repage "$2"; }
# How many pixels of a picture are clearly red, as the refusal line is written.
rossi() { convert "$1" -fx 'r > 0.5 && g < 0.25 && b < 0.25 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:; }

# 5.7 kilohm from E12 parts between 1 K and 4.7 K, at most two of them.
xdotool type --delay 40 5K7
xdotool key Tab Home Down Down Tab Home Tab ctrl+a
xdotool type --delay 40 1K
xdotool key Tab ctrl+a
xdotool type --delay 40 4K7
xdotool key Return
sleep 1.5
import -window "$finestra" "$cartella/e2e_combinations_lines.png"
meta_bassa "$cartella/e2e_combinations_empty.png" "$cartella/e2e_combinations_empty_low.png"
meta_bassa "$cartella/e2e_combinations_lines.png" "$cartella/e2e_combinations_lines_low.png"
diversi=$(compare -metric AE "$cartella/e2e_combinations_empty_low.png" "$cartella/e2e_combinations_lines_low.png" null: 2>&1 || true)
[ "${diversi%% *}" -gt 2000 ] || fallisci "no lines appeared after Enter ($diversi pixels changed)"
[ "$(rossi "$cartella/e2e_combinations_lines.png")" -lt 20 ] || fallisci "a refusal line under valid input"

# Back to the target (Enter leaves the focus where it was), one it cannot
# read: one red line, and the lines go.
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 40 abc
xdotool key Return
sleep 1
import -window "$finestra" "$cartella/e2e_combinations_refused.png"
[ "$(rossi "$cartella/e2e_combinations_refused.png")" -gt 50 ] || fallisci "no refusal line for an unreadable target"
if xdotool search --onlyvisible --name '^Errore!$' >/dev/null 2>&1; then fallisci "a message box opened"; fi

xdotool key Escape
sleep 0.5
if xdotool search --onlyvisible --name "$titolo" >/dev/null 2>&1; then fallisci "Escape did not hide the window"; fi

# No window manager gives the keyboard back to the main window.
xdotool windowfocus --sync "$principale"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
attendi_fine "Esci"
echo "e2e combinations window: passed"
