#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The program ends with exit code 0 when its main window is closed, when
# "Esci" is chosen while a secondary window is open, and on Ctrl+Q.
set -euo pipefail
programma=$1
chiudi=$2
. "$(dirname "$0")/../../scripts/xvfb.sh"
avvia_xvfb 1024x768

avvia() {
  "$programma" &
  APP_PID=$!
  finestra=$(timeout 30 xdotool search --sync --onlyvisible --name '^Calcolatrice per Codice a Colori$' | head -n1)
  [ -n "$finestra" ] || fallisci "the main window did not appear"
  sleep 0.3
}

# Closing the main window, as a window manager's close button does.
avvia
"$chiudi" "$finestra"
attendi_fine "closing the main window"

# "Esci" with the colour-code table open.
avvia
eval "$(xdotool getwindowgeometry --shell "$finestra")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool key --clearmodifiers alt+s
sleep 0.3
xdotool key c
timeout 10 xdotool search --sync --onlyvisible --name '^Codice a Colori per Resistori$' >/dev/null ||
  fallisci "the colour-code table did not open"
# The table took the keyboard; the user comes back to the main window.
xdotool mousemove $((X + 20)) $((Y + 60))
xdotool windowfocus --sync "$finestra"
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
attendi_fine "Esci with a secondary window open"
# Ctrl+Q, the shortcut of "Esci".
avvia
xdotool key --clearmodifiers ctrl+q
attendi_fine "Ctrl+Q"
echo "e2e program end: passed"
