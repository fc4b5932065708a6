# SPDX-License-Identifier: GPL-2.0-or-later
# Sourced by the build scripts: a build folder left by another user (a run as
# root, then one as yourself) stops the build with one line that says how to
# mend it, not a cascade of "Permission denied".
cartella_scrivibile() {  # cartella_scrivibile build/PRESET
  local cartella=$1
  [ -e "$cartella" ] || return 0
  if [ ! -w "$cartella" ] || [ -n "$(find "$cartella" -maxdepth 3 ! -writable -print -quit 2>/dev/null)" ]; then
    echo "$cartella belongs to $(stat -c %U "$cartella"), not to $(id -un): remove it (sudo rm -rf $cartella) or build as $(stat -c %U "$cartella")." >&2
    exit 1
  fi
}

# Runs a step quietly: one line when it starts, then one per tenth of the
# build's steps as ninja counts them, and its output only if it fails.
passo() {  # passo "what" command...
  local cosa=$1
  shift
  local registro
  registro=$(mktemp)
  echo "-- $cosa"
  if ! "$@" 2>&1 | awk -v registro="$registro" '
      { print >registro }
      match($0, /^\[[0-9]+\/[0-9]+\]/) {
        split(substr($0, 2, RLENGTH - 2), n, "/")
        decimo = int(10 * n[1] / n[2])
        if (decimo > ultimo) { ultimo = decimo; printf "   %d%% (%d of %d steps)\n", 10 * decimo, n[1], n[2]; fflush() }
      }'; then
    tail -n 200 "$registro" >&2
    rm -f "$registro"
    echo "FAILED: $cosa" >&2
    return 1
  fi
  rm -f "$registro"
}
