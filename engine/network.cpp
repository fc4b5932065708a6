// SPDX-License-Identifier: GPL-2.0-or-later
// A series-parallel network of at most four parts: its value and its formula.
#include "network.h"

#include <algorithm>

#include "band_state.h"
#include "decimal.h"
#include "value_text.h"

namespace tarvelo {

namespace {

constexpr std::string_view PiuSerie = " + ";
constexpr std::string_view PiuParallelo = " \xE2\x88\xA5 ";  // the sign of parallel, U+2225

// A piece of the formula: a single part, or a group of pieces under one link. The link means
// something only when gruppo is set. The text carries no outer brackets, as only the enclosing
// group knows whether they are needed, and parti follows the order of the text.
struct Nodo {
    long double valore = 0;
    std::string testo;
    bool gruppo = false;
    Legame legame = Legame::Serie;
    std::vector<Nodo> figli;
    std::vector<std::uint16_t> parti;
};

Nodo Unisci(Legame l, const Nodo& a, const Nodo& b) {
    Nodo n;
    n.gruppo = true;
    n.legame = l;
    for (const Nodo* x : {&a, &b}) {
        // A group of the same link dissolves into its children, so a + (b + c) and (a + b) + c end
        // up alike. One level is enough, because that group was flattened when it was built.
        if (x->gruppo && x->legame == l) {
            n.figli.insert(n.figli.end(), x->figli.begin(), x->figli.end());
        } else {
            n.figli.push_back(*x);
        }
    }
    // Equal values fall back on text order, so the result does not hang on which operand came
    // first.
    std::sort(n.figli.begin(), n.figli.end(), [](const Nodo& x, const Nodo& y) {
        if (x.valore != y.valore) return x.valore > y.valore;
        return x.testo < y.testo;
    });
    // Adding up after the sort also keeps the rounding independent of the order of the operands.
    long double somma = 0;
    for (const Nodo& f : n.figli) {
        somma += l == Legame::Serie ? f.valore : 1.0L / f.valore;
        if (!n.testo.empty()) n.testo += l == Legame::Serie ? PiuSerie : PiuParallelo;
        // A child that is still a group has the other link, so it needs brackets.
        n.testo += f.gruppo ? "(" + f.testo + ")" : f.testo;
        n.parti.insert(n.parti.end(), f.parti.begin(), f.parti.end());
    }
    n.valore = l == Legame::Serie ? somma : 1.0L / somma;
    return n;
}

}  // namespace

int NumeroParti(const Rete& r) {
    switch (r.forma) {
        case Forma::Uno: return 1;
        case Forma::Due: return 2;
        case Forma::Tre: return 3;
        case Forma::Coppie:
        case Forma::Catena: return 4;
    }
    return 1;
}

std::string TestoParte(double valore) {
    // Three significant digits, as the five-band code shows them, less the
    // zeros that carry nothing: "4.70 KW" is "4.7 KW", "1.00 KW" is "1 KW".
    BandState treCifre;
    // With a fourth band in this local state, FormattaValore writes three digits.
    treCifre.IdxBanda4 = 0;
    std::string t = FormattaValore(treCifre, valore);
    // Without the padding in front, the next space found is the one before the unit.
    t.erase(0, t.find_first_not_of(' '));
    const auto spazio = t.find(' ');
    // Only zeros after a point may go; those of "820 W" count.
    if (const auto punto = t.find('.'); punto != std::string::npos && punto < spazio) {
        auto fine = spazio;
        while (t[fine - 1] == '0') --fine;
        // In "1.00 KW" the zeros go first and then the bare point, which leaves "1 KW".
        if (t[fine - 1] == '.') --fine;
        t.erase(fine, spazio - fine);
    }
    return t;
}

std::string TestoValore(double valore) {
    static constexpr std::array<std::string_view, 4> Suffissi{" W", " KW", " MW", " GW"};
    const Decimale d(valore);
    const int e = d.Decade();
    // Values below one ohm stay in W, and those past the last prefix stay in GW.
    const int prefisso = std::clamp(e / 3, 0, 3);
    // Digits before the point use up part of the six: 137.5 has e = 2, so three decimals give
    // "137.500", cut to "137.5" below. For zero the very low decade asks for thousands of
    // decimals, which Fisso caps.
    std::string t = d.Fisso(std::max(0, CifreValore - 1 - (e - 3 * prefisso)), -3 * prefisso);
    // From 10^14 up no decimals are left, and without this check zeros of the whole number would
    // be cut.
    if (t.find('.') != std::string::npos) {
        t.erase(t.find_last_not_of('0') + 1);
        if (t.back() == '.') t.pop_back();
    }
    return t + std::string(Suffissi[static_cast<std::size_t>(prefisso)]);
}

// Both lists are indexed by the same places: valori decides order and grouping, valoriTesto only
// the wording of each part.
Formula ScriviRete(const Rete& r, std::span<const long double> valori, std::span<const double> valoriTesto) {
    std::array<Nodo, 4> foglie;
    for (int i = 0; i < NumeroParti(r); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::uint16_t p = r.parti[k];
        foglie[k].valore = valori[p];
        foglie[k].testo = TestoParte(valoriTesto[p]);
        foglie[k].parti = {p};
    }
    // Componi walks the form and Unisci builds the text from the innermost link outwards. 1 KW in
    // series with 10 KW and 15 KW in parallel gives "(15 KW ∥ 10 KW) + 1 KW", since the pair is
    // worth 6 KW.
    const Nodo n = Componi<Nodo>(
        r, foglie, [](const Nodo& a, const Nodo& b) { return Unisci(Legame::Serie, a, b); },
        [](const Nodo& a, const Nodo& b) { return Unisci(Legame::Parallelo, a, b); });
    return {n.testo, n.parti};
}

}  // namespace tarvelo
