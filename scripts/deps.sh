#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Installs the Debian packages named on the command line that are missing;
# says nothing when they are all there.
set -euo pipefail

missing=()
for pkg in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done
((${#missing[@]})) || exit 0

comando="apt-get install -y --no-install-recommends ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing and there is no sudo to install them. As root, run:" >&2
    echo "  su -c 'apt-get update && $comando'" >&2
    exit 1
  fi
  if ! sudo -n true 2>/dev/null && ! sudo -v; then
    echo "sudo may not install packages for $(id -un). Ask an administrator, or as root run:" >&2
    echo "  su -c 'apt-get update && $comando'" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing the missing Debian packages (${#missing[@]}): ${missing[*]}"
echo "-- reading the package lists (apt-get update)"
registro=$(mktemp)
trap 'rm -f "$registro"' EXIT
fallito() {
  cat "$registro" >&2
  echo "Installing the packages failed; apt's output is above." >&2
  exit 1
}
# Through sudo the environment is reset: the setting goes on the command line.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$registro" 2>&1 || fallito
echo "-- downloading and installing, with what they need; on a slow mirror this takes minutes"
# apt's own progress (its status lines, on stderr) says a line per tenth of
# each stage; the rest of its output goes to the log.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
  -o APT::Status-Fd=2 "${missing[@]}" 2>&1 >>"$registro" |
  awk -F: -v registro="$registro" '
    $1 == "dlstatus" || $1 == "pmstatus" {
      fase = $1 == "dlstatus" ? "downloaded" : "installed"
      decimo = int($3 / 10)
      if (decimo > ultimo[fase]) { ultimo[fase] = decimo; printf "   %s %d%%\n", fase, decimo * 10; fflush() }
      next
    }
    { print >>registro }' || fallito
echo "-- the packages are installed"
