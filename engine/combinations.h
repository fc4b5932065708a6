// SPDX-License-Identifier: GPL-2.0-or-later
// The best series and parallel combinations of standard values for a target.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvelo {

// A series the parts come from, and the tolerance its parts are made in.
struct SerieCombinazioni {
    std::string_view nome;  // "E3" .. "E192"
    int idxToll;            // index into TestiToll
};
inline constexpr std::array<SerieCombinazioni, 7> SerieParti{
    {{"E3", 8}, {"E6", 9}, {"E12", 0}, {"E24", 1}, {"E48", 2}, {"E96", 3}, {"E192", 4}}};

// The place in SerieParti of the series of a tolerance index; E192 for the
// three finest tolerances, -1 for an index that is none of the ten.
int SerieDellaToll(int idxToll);

struct RichiestaCombinazioni {
    std::string obiettivo;  // read as Value is read: "4K7", "0,47", "470R"
    int serie = 1;          // place in SerieParti
    int parti = 2;          // at most, 1 to 4
    std::string da = "1";   // the range of the parts, read likewise
    std::string a = "10M";
    std::string escludi;  // values to leave out, blank-separated
};

// Which input a refusal is about.
enum class CampoCombinazioni : std::uint8_t { Nessuno, Obiettivo, Da, A, Escludi };

struct Combinazione {
    std::string formula;  // "(10 KW ∥ 15 KW) + 1 KW"
    double valore = 0;    // ohms
    double errore = 0;    // percent, signed: above the target is positive
    double minimo = 0;    // worst case with parts of the series' tolerance
    double massimo = 0;
    bool esatta = false;  // exactly the target
    int parti = 1;
    std::vector<double> valoriParti;  // in the order of the formula
};

struct EsitoCombinazioni {
    std::string rifiuto;  // why the request is refused; empty when it is not
    CampoCombinazioni campo = CampoCombinazioni::Nessuno;
    bool annullata = false;
    std::vector<Combinazione> migliori;  // best first, at most ten
};

inline constexpr std::size_t NumeroCombinazioni = 10;

// The ten networks of at most the given number of parts whose values lie
// nearest the target, found exactly. The search stops, with annullata set,
// soon after *annulla becomes true.
EsitoCombinazioni CercaCombinazioni(const RichiestaCombinazioni& r, const std::atomic<bool>* annulla = nullptr);

// One line of a result: "3.9 KW + 820 W = 4.72 KW (+0.426%)", or
// "... (esatto)" for an exact hit.
std::string TestoCombinazione(const Combinazione& c);

// "da 4.67 KW a 4.77 KW con parti al 1%".
std::string TestoIntervallo(const Combinazione& c, int serie);

// The colours of a part's code in the series' tolerance, as the bands name
// them: "giallo, viola, rosso, oro"; empty when the code cannot show it.
std::string ColoriParte(double valore, int serie);

// A part and its code: "4.7 KW: giallo, viola, rosso, oro".
std::string DescriviParte(double valore, int serie);

}  // namespace tarvelo
