// SPDX-License-Identifier: GPL-2.0-or-later
// A series-parallel network of at most four parts: its value and its formula.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "natural.h"

namespace tarvelo {

enum class Legame : std::uint8_t { Serie, Parallelo };

// Every network of one to four parts in one of five forms, o0..o2 its links
// and a..d its parts:
//   Uno a;  Due a o0 b;  Tre a o0 (b o1 c);
//   Coppie (a o1 b) o0 (c o2 d);  Catena a o0 (b o1 (c o2 d)).
// With both links of each kind, Tre gives the four networks of three parts;
// Coppie gives six of the ten of four, Catena with o0 other than o1 the other four.
enum class Forma : std::uint8_t { Uno, Due, Tre, Coppie, Catena };

struct Rete {
    Forma forma = Forma::Uno;
    std::array<Legame, 3> legami{};
    std::array<std::uint16_t, 4> parti{};  // places in the list of parts
};

int NumeroParti(const Rete& r);

// The network built of the given values of its parts with the two links.
template <class T, class FSerie, class FParallelo>
T Componi(const Rete& r, const std::array<T, 4>& x, FSerie serie, FParallelo parallelo) {
    const auto lega = [&](Legame l, const T& a, const T& b) {
        return l == Legame::Serie ? serie(a, b) : parallelo(a, b);
    };
    const auto& o = r.legami;
    switch (r.forma) {
        case Forma::Uno: return x[0];
        case Forma::Due: return lega(o[0], x[0], x[1]);
        case Forma::Tre: return lega(o[0], x[0], lega(o[1], x[1], x[2]));
        case Forma::Coppie: return lega(o[0], lega(o[1], x[0], x[1]), lega(o[2], x[2], x[3]));
        case Forma::Catena: return lega(o[0], x[0], lega(o[1], x[1], lega(o[2], x[2], x[3])));
    }
    return x[0];
}

// The values of the parts of a network, picked from the list of parts.
template <class T>
std::array<T, 4> ValoriParti(const Rete& r, std::span<const T> valori) {
    std::array<T, 4> x{};
    for (int i = 0; i < NumeroParti(r); ++i)
        x[static_cast<std::size_t>(i)] = valori[r.parti[static_cast<std::size_t>(i)]];
    return x;
}

inline long double InSerie(long double a, long double b) {
    return a + b;
}
inline long double InParallelo(long double a, long double b) {
    return a * b / (a + b);
}

// The network written out: links of one kind side by side ("a + b + c"),
// each group larger first, so that one network has one formula whatever the
// order its parts were found in.
struct Formula {
    std::string testo;                 // "(10 KW ∥ 15 KW) + 1 KW"
    std::vector<std::uint16_t> parti;  // places of the parts, in the order written
};

// The text of a part: "3.9 KW", "820 W", "0.47 W".
std::string TestoParte(double valore);

// The text of a network's value, which may take any digits: to six
// significant ones, less the zeros that carry nothing ("137.5 W", "4.701 KW").
inline constexpr int CifreValore = 6;
std::string TestoValore(double valore);

Formula ScriviRete(const Rete& r, std::span<const long double> valori, std::span<const double> valoriTesto);

// The same canonical form with the parts' places for their texts: one key for
// one network, cheaper to make than its formula.
std::string ChiaveRete(const Rete& r, std::span<const long double> valori);

}  // namespace tarvelo
