#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-2.0-or-later
# Plants faults one at a time in a copy of the tree and tells whether the
# checks find each: the fuzzer from its seeds and dictionary, or the GUI soak
# for what only the real window shows. First a control run on the unmutated
# copy, which must find nothing. Each fault runs three times, each run with a
# fixed seed and a time limit (60 seconds unless told); it counts as found
# only when the checks report it, in all three runs. Logs and crash inputs
# stay in build/mutants/, so that a result can be replayed. Not part of the
# test suite: it takes minutes.
#
#   scripts/mutants.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
. scripts/build_dir.sh
scripts/deps.sh "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
secondi=${1:-60}
jobs=$(($(nproc) < 6 ? $(nproc) : 6))
radice=$PWD/build/mutants
albero=$radice/tree
cartella_scrivibile build/mutants
rm -rf "$radice/runs" && mkdir -p "$radice/runs"

# name | class | found by (fuzz or gui) | file | sed expression (the line must change)
mutanti=(
  "letter code point moved|reading|fuzz|engine/value_text.cpp|s/    numero += '.';/    numero += '0';\n    numero += '.';/"
  "comma not read in Toll|reading|fuzz|engine/value_text.cpp|s/const auto t = VirgolaDecimale(TogliSimboli(w.GetEditText(Edit::Toll)));/const auto t = std::optional<std::string>(TogliSimboli(w.GetEditText(Edit::Toll)));/"
  "two commas read in Value|reading|fuzz|engine/value_text.cpp|s/if (virgole > 1 || testo.find/if (virgole > 2 || testo.find/"
  "highest value named too low|refusals|fuzz|engine/refusals.cpp|s/serie.back() \* PotenzaDiDieci(8)/serie.back() * PotenzaDiDieci(7)/"
  "too small said as too high|refusals|fuzz|engine/value_to_colours.cpp|s/Rifiuta(w, Minore(standard, 1.0) ? Rifiuto::TroppoPiccolo/Rifiuta(w, Minore(standard, 0.1) ? Rifiuto::TroppoPiccolo/"
  "colour names shifted by one|tables|fuzz|engine/band_description.h|s/\"nero\", \"marrone\", \"rosso\", \"arancione\", \"giallo\", \"verde\", \"blu\", \"viola\", \"grigio\", \"bianco\", \"argento\", \"oro\",/\"oro\", \"nero\", \"marrone\", \"rosso\", \"arancione\", \"giallo\", \"verde\", \"blu\", \"viola\", \"grigio\", \"bianco\", \"argento\",/"
  "15 and 25 ppm colours swapped|tables|fuzz|engine/colour_tables.h|s/0x00000000, 0x00000080, 0x000000FF, 0x000099FF, 0x0000FFFF, 0x00FF0000,/0x00000000, 0x00000080, 0x000000FF, 0x0000FFFF, 0x000099FF, 0x00FF0000,/"
  "a series entry changed|tables|fuzz|engine/series.cpp|s/330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 910/330, 360, 390, 430, 470, 510, 560, 620, 680, 750, 820, 900/"
  "multiplier off by one|tables|fuzz|engine/value_to_colours.cpp|s/return static_cast<std::int16_t>(m > 9 ? 9 : m);/return static_cast<std::int16_t>(m + 1 > 9 ? 9 : m + 1);/"
  "missing fifth band not described|descriptions|fuzz|engine/band_description.cpp|s/return Unisci({senzaBanda ? Assente : Nome(ColoriToll\[i\]), Trattino, TestiToll\[i\]});/if (senzaBanda) return std::string(Assente);\n    return Unisci({Nome(ColoriToll[i]), Trattino, TestiToll[i]});/"
  "halfway goes down|nearest value|fuzz|engine/series.cpp|s/scalato(j) - m > m - scalato(j - 1)/scalato(j) - m >= m - scalato(j - 1)/"
  "next decade at halfway|nearest value|fuzz|engine/series.cpp|s/if (1000 \* Scala - m < best)/if (1000 * Scala - m <= best)/"
  "wrap at the top moved|stepping|fuzz|engine/stepping.cpp|s/constexpr double LimiteSuperiore = 1'000'000'000.0;/constexpr double LimiteSuperiore = 100'000'000.0;/"
  "next step off by one|stepping|fuzz|engine/stepping.cpp|s/s.IdxSerie = static_cast<std::int16_t>((s.IdxSerie + 1) % n);/s.IdxSerie = static_cast<std::int16_t>((s.IdxSerie + 2) % n);/"
  "previous step off by one|stepping|fuzz|engine/stepping.cpp|s/    --s.IdxSerie;/    s.IdxSerie = static_cast<std::int16_t>(s.IdxSerie - 2);/"
  "arrows from the remembered place|spins|fuzz|engine/stepping.cpp|s/const int da = mostrato >= 0 ? mostrato : ricordato;/const int da = mostrato >= 0 ? ricordato : ricordato;/"
  "coefficient arrow keeps 5%|spins|fuzz|engine/stepping.cpp|s/constexpr double TollMassima = 2.0;/constexpr double TollMassima = 5.0;/"
  "band digit read off by one|colours to value|fuzz|engine/colours_to_value.cpp|s/(10 \* Vb(s.IdxBanda1) + Vb(s.IdxBanda2))/(10 * Vb(s.IdxBanda1) + Vb(static_cast<std::int16_t>((s.IdxBanda2 + 1) % 10)))/"
  "three-digit SMD code a decade off|SMD codes|fuzz|engine/smd_code.cpp|s/const int esponente = c.back() - '0';/const int esponente = c.back() - '0' + 1;/"
  "EIA-96 alternative letter wrong|SMD codes|fuzz|engine/smd_code.cpp|s/{'Y', 'R', -2},/{'Y', 'S', -2},/"
  "formula with the wrong sign|combinations|fuzz|engine/network.cpp|s/n.testo += l == Legame::Serie ? PiuSerie : PiuParallelo;/n.testo += l == Legame::Serie ? PiuParallelo : PiuSerie;/"
  "one part fewer than asked|combinations|fuzz|engine/combinations.cpp|s/p.maxParti = std::clamp(r.parti, 1, 4);/p.maxParti = std::clamp(r.parti - 1, 1, 4);/"
  "Value typing limit one too long|typing limits|gui|app/main_form_layout.h|s/{{{9, true, true}/{{{10, true, true}/"
)

echo "-- copying the tree to $albero"
rm -rf "$albero" && mkdir -p "$albero"
git ls-files -z | xargs -0 cp --parents -t "$albero"
costruisci() {  # costruisci fuzz|gui
  if [ "$1" = fuzz ]; then
    (cd "$albero" && cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j "$jobs" --target tarvelo_engine_fuzzer >/dev/null)
  else
    (cd "$albero" && cmake --preset default -DTARVELO_BENCH=OFF >/dev/null &&
      cmake --build --preset default -j "$jobs" --target tarvelo_gui_soak_test >/dev/null)
  fi
}
passo "building the fuzzer" costruisci fuzz
passo "building the GUI soak" costruisci gui

# One run: prints the milliseconds it took the checks to report, or "-".
prova() {  # prova fuzz|gui SEED NAME
  local tipo=$1 seme=$2 registro="$radice/runs/$3-$2" inizio fine
  inizio=$(date +%s%N)
  if [ "$tipo" = fuzz ]; then
    local nuovi="$registro.corpus"
    rm -rf "$nuovi" && mkdir -p "$nuovi"
    # New inputs go to a scratch folder named first: the seeds stay as they are.
    timeout $((secondi + 60)) "$albero/build/fuzz/tests/fuzz/tarvelo_engine_fuzzer" -seed="$seme" \
      -max_total_time="$secondi" -max_len=2048 -dict=tests/fuzz/engine.dict -artifact_prefix="$registro-" \
      "$nuovi" tests/fuzz/corpus >"$registro.log" 2>&1 || true
    rm -rf "$nuovi"
    fine=$(date +%s%N)
    grep -q '^after event' "$registro.log" || { echo "-"; return; }
  else
    TARVELO_SEED=$seme QT_QPA_PLATFORM=offscreen timeout "$secondi" \
      "$albero/build/default/tests/app/tarvelo_gui_soak_test" >"$registro.log" 2>&1 || true
    fine=$(date +%s%N)
    grep -q 'seed [0-9]*, event [0-9]*:' "$registro.log" || { echo "-"; return; }
  fi
  echo $(((fine - inizio) / 1000000))
}

echo "-- control run on the unmutated tree"
controllo=0
for tipo in fuzz gui; do
  esito=$(prova "$tipo" 1 "control-$tipo")
  if [ "$esito" != "-" ]; then
    echo "the checks report a fault in the unmutated tree ($tipo, see $radice/runs/control-$tipo-1.log)" >&2
    controllo=1
  fi
done
[ "$controllo" -eq 0 ] || exit 1
echo "   nothing found, as it must be"

tabella="$radice/table.txt"
printf '%-36s %-18s %10s %10s %10s\n' "fault" "class" "run 1 ms" "run 2 ms" "run 3 ms" | tee "$tabella"
non_trovati=0
numero=0
for riga in "${mutanti[@]}"; do
  IFS='|' read -r nome classe tipo file espressione <<<"$riga"
  numero=$((numero + 1))
  sigla=$(printf 'fault%02d' "$numero")
  cp "$file" "$albero/$file"
  prima=$(md5sum <"$albero/$file")
  sed -i "$espressione" "$albero/$file"
  if [ "$(md5sum <"$albero/$file")" = "$prima" ]; then
    printf '%-36s %-18s %s\n' "$nome" "$classe" "NOT PLANTED (the line was not found)" | tee -a "$tabella"
    non_trovati=$((non_trovati + 1))
    continue
  fi
  if ! costruisci "$tipo" >"$radice/runs/$sigla-build.log" 2>&1; then
    printf '%-36s %-18s %s\n' "$nome" "$classe" "DOES NOT BUILD (see runs/$sigla-build.log)" | tee -a "$tabella"
    non_trovati=$((non_trovati + 1))
    cp "$file" "$albero/$file"
    continue
  fi
  tempi=()
  for k in 1 2 3; do tempi+=("$(prova "$tipo" $((1000 * numero + k)) "$sigla")"); done
  printf '%-36s %-18s %10s %10s %10s\n' "$nome" "$classe" "${tempi[@]}" | tee -a "$tabella"
  for t in "${tempi[@]}"; do
    if [ "$t" = "-" ]; then
      non_trovati=$((non_trovati + 1))
      break
    fi
  done
  cp "$file" "$albero/$file"  # back as it was, for the next fault
done
costruisci fuzz >/dev/null 2>&1 || true
echo "-- $non_trovati of $numero faults not found in all three runs; table in $tabella, logs in $radice/runs"
exit "$non_trovati"
