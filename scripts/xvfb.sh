# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the end-to-end tests, the start-up benchmark and the screenshot
# script: a private X server on a free display, and helpers to look at the
# screen. Needs Xvfb, xdotool and ImageMagick.

avvia_xvfb() {  # avvia_xvfb WIDTHxHEIGHT
  local fd_file
  fd_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$fd_file" 2>/dev/null &
  XVFB_PID=$!
  for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
  done
  DISPLAY=":$(head -n1 "$fd_file")"
  export DISPLAY
  rm -f "$fd_file"
  trap 'kill "$XVFB_PID" 2>/dev/null; [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null; true' EXIT
}

fotografa() {  # fotografa FILE.png
  import -window root "$1"
}

# The colour of one pixel of a screenshot, as "r,g,b".
colore() {  # colore FILE.png X Y
  convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- | tail -n1 | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# The first and last row of a column that have a colour, as "first last".
righe_con_colore() {  # righe_con_colore FILE.png X HEIGHT "r,g,b"
  convert "$1" -crop "1x$3+$2+0" +repage -depth 8 txt:- |
    grep -F "($4)" | sed -E 's/^0,([0-9]+):.*/\1/' | sed -n '1p;$p' | tr '\n' ' '
}

fallisci() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts the program as APP_PID and waits for its main window: its id in
# finestra, where it stands and its size in X, Y, WIDTH and HEIGHT.
avvia_tarvelo() {  # avvia_tarvelo PROGRAM
  "$1" &
  APP_PID=$!
  finestra=$(timeout 30 xdotool search --sync --onlyvisible --name '^Calcolatrice per Codice a Colori$' | head -n1)
  [ -n "$finestra" ] || fallisci "the main window did not appear"
  eval "$(xdotool getwindowgeometry --shell "$finestra")"
}

# Fails if a message box of the program is open.
nessun_messaggio() {  # nessun_messaggio WHEN
  if xdotool search --onlyvisible --name '^Errore!$' >/dev/null 2>&1; then
    fallisci "a message box opened $1"
  fi
}

# Waits for the program started as APP_PID to end, and fails unless it ends
# with exit code 0.
attendi_fine() {  # attendi_fine WHAT
  for _ in $(seq 100); do
    kill -0 "$APP_PID" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$APP_PID" 2>/dev/null && fallisci "the program did not end after $1"
  local codice=0
  wait "$APP_PID" || codice=$?
  APP_PID=
  [ "$codice" = 0 ] || fallisci "exit code $codice after $1"
}
