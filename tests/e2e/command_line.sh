#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The command line and the displays that do not answer: what the program
# prints, on which stream, and its exit code. No X server is needed: none of
# these cases may open a window.
set -euo pipefail
programma=$1
versione=$2
lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
fallisci() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the program with no display at all, or with the DISPLAY given.
esegui() {  # esegui DISPLAY ARGUMENTS...
  local schermo=$1
  shift
  codice=0
  env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY="$schermo" \
    "$programma" "$@" >"$lavoro/out" 2>"$lavoro/err" || codice=$?
  uscita=$(cat "$lavoro/out")
  errore=$(cat "$lavoro/err")
}

verifica() {  # verifica WHAT CODE STDOUT STDERR
  [ "$codice" = "$2" ] || fallisci "$1: exit code $codice, not $2 (stderr: $errore)"
  [ "$uscita" = "$3" ] || fallisci "$1: stdout is '$uscita', not '$3'"
  [ "$errore" = "$4" ] || fallisci "$1: stderr is '$errore', not '$4'"
}

esegui "" --help
aiuto=$uscita
grep -q '^Uso: tarvelo \[OPZIONE\]$' <<<"$aiuto" || fallisci "--help: no usage line: $aiuto"
grep -q 'Non apre file' <<<"$aiuto" || fallisci "--help does not say that it opens no file"
grep -q -- '--version' <<<"$aiuto" || fallisci "--help does not name --version"
verifica "--help" 0 "$aiuto" ""
esegui "" -h
verifica "-h" 0 "$aiuto" ""
esegui "" --version
verifica "--version" 0 "tarvelo $versione" ""
# The first argument that decides ends the reading.
esegui "" --version --bogus
verifica "--version before a wrong option" 0 "tarvelo $versione" ""

suggerimento="Per l'uso: tarvelo --help"
for caso in "--bogus|opzione sconosciuta: --bogus" "-x|opzione sconosciuta: -x" "--help=1|opzione sconosciuta: --help=1" \
  "resistore.txt|argomento non previsto: resistore.txt" "-|argomento non previsto: -" \
  "--|" "-- --help|argomento non previsto: --help"; do
  argomenti=${caso%%|*}
  attesa=${caso#*|}
  # shellcheck disable=SC2086
  esegui "" $argomenti
  if [ -z "$attesa" ]; then
    verifica "'$argomenti'" 1 "" "tarvelo: nessuno schermo: imposta DISPLAY o WAYLAND_DISPLAY"
  else
    verifica "'$argomenti'" 2 "" "tarvelo: $attesa"$'\n'"$suggerimento"
  fi
done

# A display where no server answers: the first number without a server's
# socket or lock file.
numero=90
while [ -e "/tmp/.X11-unix/X$numero" ] || [ -e "/tmp/.X$numero-lock" ]; do numero=$((numero + 1)); done
esegui ":$numero"
verifica "DISPLAY=:$numero" 1 "" "tarvelo: impossibile aprire lo schermo :$numero"
esegui ""
verifica "no display" 1 "" "tarvelo: nessuno schermo: imposta DISPLAY o WAYLAND_DISPLAY"
echo "command line: passed"
