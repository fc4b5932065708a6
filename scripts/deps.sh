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
echo "Installing ${missing[*]} ..."
registro=$(mktemp)
trap 'rm -f "$registro"' EXIT
# Through sudo the environment is reset: the setting goes on the command line.
if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$registro" 2>&1 ||
   ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
     >>"$registro" 2>&1; then
  cat "$registro" >&2
  echo "Installing the packages failed; apt's output is above." >&2
  exit 1
fi
