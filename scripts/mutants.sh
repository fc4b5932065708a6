#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Plants faults in the engine, one at a time, in a scratch copy of the tree,
# and tells whether the fuzzer, started from its corpus, finds each within a
# time limit (60 seconds unless told). A fault it does not find is a check the
# fuzzer is missing. Not part of the test suite: it takes minutes.
#
#   scripts/mutants.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
secondi=${1:-60}
copia=$(mktemp -d)
trap 'rm -rf "$copia"' EXIT

# name | file | sed expression (applied once; the line must change)
mutanti=(
  "halfway goes down|engine/series.cpp|s/\*sopra - n <= n - \*(sopra - 1)/*sopra - n < n - *(sopra - 1)/"
  "next decade also at halfway|engine/series.cpp|s/if (std::abs(1000 - n) < best)/if (std::abs(1000 - n) <= best)/"
  "multiplier off by one|engine/value_to_colours.cpp|s/return static_cast<std::int16_t>(m > 9 ? 9 : m);/return static_cast<std::int16_t>(m + 1 > 9 ? 9 : m + 1);/"
  "next step off by one|engine/stepping.cpp|s/s.IdxSerie = static_cast<std::int16_t>((s.IdxSerie + 1) % n);/s.IdxSerie = static_cast<std::int16_t>((s.IdxSerie + 2) % n);/"
  "a table entry changed|engine/series.cpp|s/330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910/330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 900/"
  "band colour read off by one|engine/colours_to_value.cpp|s/(10 \* Vb(s.IdxBanda1) + Vb(s.IdxBanda2))/(10 * Vb(s.IdxBanda1) + Vb(static_cast<std::int16_t>((s.IdxBanda2 + 1) % 10)))/"
  "previous step off by one|engine/stepping.cpp|s/    --s.IdxSerie;/    s.IdxSerie = static_cast<std::int16_t>(s.IdxSerie - 2);/"
)

printf '%-32s %s\n' "fault" "found by the fuzzer"
non_trovati=0
for riga in "${mutanti[@]}"; do
  IFS='|' read -r nome file espressione <<<"$riga"
  rm -rf "$copia/albero"
  mkdir -p "$copia/albero"
  git ls-files -z | xargs -0 cp --parents -t "$copia/albero"
  prima=$(md5sum <"$copia/albero/$file")
  sed -i "$espressione" "$copia/albero/$file"
  if [ "$(md5sum <"$copia/albero/$file")" = "$prima" ]; then
    printf '%-32s %s\n' "$nome" "NOT PLANTED (the line was not found)"
    non_trovati=$((non_trovati + 1))
    continue
  fi
  (cd "$copia/albero" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$(nproc)" --target tarvelo_engine_fuzzer >/dev/null)
  inizio=$(date +%s%N)
  esito=0
  # New inputs go to a scratch corpus named first: libFuzzer writes into the
  # first folder it is given, and the seeds must stay as they are.
  rm -rf "$copia/corpus" && mkdir "$copia/corpus"
  "$copia/albero/build/fuzz/tests/fuzz/tarvelo_engine_fuzzer" -max_total_time="$secondi" -max_len=2048 \
    -artifact_prefix="$copia/" "$copia/corpus" tests/fuzz/corpus >"$copia/registro" 2>&1 || esito=$?
  tempo=$((($(date +%s%N) - inizio) / 1000000))
  if [ "$esito" -ne 0 ]; then
    perche=$(grep -m1 '^after event' "$copia/registro" | cut -c1-80)
    printf '%-32s after %d ms: %s\n' "$nome" "$tempo" "$perche"
  else
    printf '%-32s %s\n' "$nome" "NOT FOUND in $secondi s"
    non_trovati=$((non_trovati + 1))
  fi
done
exit "$non_trovati"
