// SPDX-License-Identifier: GPL-2.0-or-later
// What the window must show after a conversion, a step or a spin, worked out
// from the colour code and the published series alone, never with the engine.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "band_state.h"
#include "oracle_reading.h"

namespace tarvelo::test::oracolo {

// A standard value: mantissa (100..999, a table entry) x 10^(decade - 2).
struct Standard {
    int mantissa = 100;
    int decade = 0;
    int posto = 0;  // in its series
    friend bool operator==(const Standard&, const Standard&) = default;
};

// The nearest standard value of a tolerance's series, on the whole exact
// value: halfway between two entries goes up, halfway to the next decade
// stays. Nothing for zero or less.
std::optional<Standard> Vicino(const Numero& valore, int idxToll);
// Whether the code of a tolerance can show a standard value.
bool Mostrabile(const Standard& v, bool cinqueBande);
// The canonical Value text, "W" for the ohm sign: " 47 KW", "4.75 MW".
std::string Formatta(const Standard& v, bool treCifre);
// Every value a step visits at a tolerance, lowest first.
std::vector<Standard> Gamma(int idxToll);
// The standard value the bands encode, if the digits are an entry of the series.
std::optional<Standard> DalleBande(const BandState& s, int idxToll);

// Each band's colour line: "giallo — 4", "oro — ×0.1", "assente — 20%".
std::array<std::string, 6> Descrizioni(const BandState& s);

// What the user sees: the engine's state and the three texts.
struct Schermo {
    BandState s;
    std::array<std::string, 3> testi;
};

using Messaggio = std::pair<std::string, std::string>;  // the message and its reason

// What an event must leave. Only what is set is checked.
struct Previsione {
    bool nota = false;
    bool invariato = false;  // texts, bands and state as they were
    bool disegnato = false;  // all six bands drawn for a value
    std::optional<std::vector<Messaggio>> messaggi;
    std::array<std::optional<std::string>, 3> testi;
    std::optional<std::array<int, 6>> bande;  // IdxBanda1..IdxBanda6
    std::optional<int> idxSerie;
    std::optional<int> idxToll;
    int serieMembro = -1;  // the bands encode an entry of this tolerance's series
};

// "Valore => Colori" on what the screen shows. A value known beforehand (the
// text was made from it) is used instead of reading the text.
Previsione Converti(const Schermo& prima, const std::optional<Lettura>& valoreNoto = std::nullopt);
// Enter, with automatic recalculation on: the conversion, then the exit's.
Previsione ConvertiDueVolte(const Schermo& prima, const std::optional<Lettura>& valoreNoto = std::nullopt);
Previsione Successivo(const Schermo& prima);
Previsione Precedente(const Schermo& prima);
// The tolerance arrows (giu: down the table) and the coefficient arrows.
Previsione PassoToll(const Schermo& prima, bool giu);
Previsione PassoCoeffT(const Schermo& prima, bool giu);

// Empty when the screen after the event is what was foreseen, else what is not.
std::string Verifica(const Previsione& p, const Schermo& prima, const Schermo& dopo,
                     const std::vector<Messaggio>& messaggi);

}  // namespace tarvelo::test::oracolo
