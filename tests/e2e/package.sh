#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: its files and dependencies, its desktop entry and
# metainfo valid, and the program it installs starting on Xvfb and ending
# with exit code 0.
set -euo pipefail
cartella_build=$1
lavoro=$(mktemp -d)
. "$(dirname "$0")/../../scripts/xvfb.sh"

(cd "$cartella_build" && cpack -G DEB -B "$lavoro/pacchetto" >/dev/null)
deb=$(ls "$lavoro"/pacchetto/tarvelo_*.deb)
elenco=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/tarvelo \
            ./usr/share/applications/org.tarvelo.Tarvelo.desktop \
            ./usr/share/metainfo/org.tarvelo.Tarvelo.metainfo.xml \
            ./usr/share/icons/hicolor/32x32/apps/org.tarvelo.Tarvelo.png \
            ./usr/share/icons/hicolor/scalable/apps/org.tarvelo.Tarvelo.svg \
            ./usr/share/doc/tarvelo/copyright \
            ./usr/share/doc/tarvelo/changelog.gz \
            ./usr/share/man/man1/tarvelo.1.gz; do
  grep -qxF "$file" <<<"$elenco" || fallisci "the package lacks $file"
done
# Nothing of the build or the tests goes in.
if grep -E 'test|bench|fuzz|\.a$' <<<"$elenco"; then fallisci "the package holds build or test files"; fi
dipendenze=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins qt6-wayland fonts-dejavu-core fonts-liberation2 fonts-comic-neue \
  fonts-quicksand fonts-cmu qt6-translations-l10n; do
  grep -q "$d" <<<"$dipendenze" || fallisci "Depends lacks $d: $dipendenze"
done
[ "$(dpkg-deb -f "$deb" Package)" = tarvelo ] || fallisci "package name"
# Debian's own checker: no error and no warning.
verdetto=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -E '^[EW]: ' || true)
[ -z "$verdetto" ] || fallisci "lintian: $verdetto"

radice=$lavoro/radice
dpkg-deb -x "$deb" "$radice"
desktop-file-validate "$radice/usr/share/applications/org.tarvelo.Tarvelo.desktop"
appstreamcli validate --no-net "$radice/usr/share/metainfo/org.tarvelo.Tarvelo.metainfo.xml" >/dev/null
file "$radice/usr/share/icons/hicolor/32x32/apps/org.tarvelo.Tarvelo.png" | grep -q '32 x 32' ||
  fallisci "the icon is not 32 x 32"

avvia_xvfb 1024x768
"$radice/usr/bin/tarvelo" &
APP_PID=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Calcolatrice per Codice a Colori$' >/dev/null ||
  fallisci "the installed program did not open its window"
sleep 0.3
xdotool mousemove 300 300 key --clearmodifiers alt+f
sleep 0.3
xdotool key e
attendi_fine "Esci in the installed program"
rm -rf "$lavoro"
echo "package: passed"
