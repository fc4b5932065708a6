// SPDX-License-Identifier: GPL-2.0-or-later
// The best series and parallel combinations of standard values for a target.
#include "combinations.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "band_description.h"
#include "colour_tables.h"
#include "combination_search.h"
#include "decimal.h"
#include "series.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo {

namespace {

// The parts the colour code can show: from 0.1 ohm to 100 gigaohm.
constexpr double PartePiuPiccola = 0.1;
constexpr double PartePiuGrande = 1e11;
constexpr double ObiettivoMinimo = 1e-200;
constexpr double ObiettivoMassimo = 1e200;

// A window that sees nothing, for drawing a part's code into a band state.
class SenzaFinestra final : public WindowOps {
public:
    void SetBandColour(Band, std::uint32_t) override {}
    void SetBandPresent(Band) override {}
    void SetBandAbsent(Band) override {}
    void SetBandOutline(Band, bool) override {}
    [[nodiscard]] std::string GetEditText(Edit) const override { return {}; }
    void SetEditText(Edit, std::string_view) override {}
    void ShowError(std::string_view, std::string_view) override {}
};

// In percent, as ValoreAColori takes it; CercaCombinazioni divides by 100 for a fraction. The
// index is not checked here, so callers clamp serie first.
double TolleranzaDi(int serie) {
    return NumeriToll()[static_cast<std::size_t>(SerieParti[static_cast<std::size_t>(serie)].idxToll)];
}

// The entries are three-digit whole numbers that a power of ten scales: 4.7 kilohm is 470 times
// 10^1.
std::span<const std::int16_t> TabellaDi(int serie) {
    return SerieToll(SerieParti[static_cast<std::size_t>(serie)].idxToll);
}

// 10^e in long double, by repeated multiplication: exact up to 10^27.
long double Potenza(int e) {
    // 10^27 is 2^27 times 5^27, and 5^27 still fits a 64-bit mantissa; 5^28 does not.
    long double p = 1;
    for (int i = 0; i < std::abs(e); ++i) p *= 10;
    // A negative power is rounded, since no binary fraction equals 0.1. The callers here therefore
    // divide by a positive power instead of multiplying by a negative one.
    return e < 0 ? 1 / p : p;
}

// A value as the 15-digit decimal the engine takes it for: digits and the
// power of ten of the last one.
struct Cifre {
    std::uint64_t m = 0;
    int e = 0;
};
Cifre CifreDi(double v) {
    // For 4700 the decade is 3: the text "4.70000000000000" without its point reads as m =
    // 470000000000000, and e = 3 - 14 = -11, so m times 10^e is 4700 again.
    const Decimale d(v);
    std::string t = d.Fisso(Decimale::Cifre - 1, -d.Decade());
    std::erase(t, '.');
    Cifre c;
    std::from_chars(t.data(), t.data() + t.size(), c.m);
    c.e = d.Decade() - (Decimale::Cifre - 1);
    return c;
}

// A left-out value's text shown as typed, with the ohm sign as the window shows it.
std::string Citato(std::string_view testo) {
    return "\xC2\xAB" + std::string(testo) + "\xC2\xBB";
}

// The standard value of a series that a value is, if it is one.
bool Standard(double v, int serie) {
    // Written as a negation so that NaN is turned away along with zero and negatives.
    if (!(v > 0)) return false;
    const Decimale d(v);
    // The first three digits only pick the candidate entry; the value rebuilt from it must then
    // match whole. 4701 gives 470, which E24 has, but 470 times 10^1 is 4700, so 4701 is not
    // standard.
    const int n = d.PrimeTreCifre();
    const auto tab = TabellaDi(serie);
    if (std::find(tab.begin(), tab.end(), n) == tab.end()) return false;
    const double s = PotenzaDiDieci(static_cast<std::int16_t>(d.Decade() - 2)) * n;
    return Normalizza(s) == Normalizza(v);
}

struct Rifiuto {
    std::string perche;
    CampoCombinazioni campo;
};

// A limit of the range: read, and greater than zero.
std::optional<Rifiuto> LeggiLimite(const std::string& testo, std::string_view nome, CampoCombinazioni campo,
                                   double& v) {
    const auto letto = LeggiTestoDigitato(testo);
    if (!letto) {
        return Rifiuto{"Limite " + std::string(nome) + " non leggibile: scrivi un valore come 1, 4K7 o 10M.", campo};
    }
    // The negated test also refuses NaN. The output v is written only past this point, and an
    // empty optional means the limit was accepted.
    if (!(*letto > 0)) return Rifiuto{"Il limite " + std::string(nome) + " deve essere maggiore di zero.", campo};
    v = *letto;
    return std::nullopt;
}

// Three parallel arrays: one index names the same part in each, and the networks found refer to
// parts by that index. Whatever adds or skips a part must do so in all three.
struct Parti {
    std::vector<long double> valori;
    std::vector<ParteEsatta> esatte;
    std::vector<double> testi;
};

// Decades run outside and table entries inside, so the parts come out ascending as long as each
// table is. The search depends on that order: it finds partners by binary search and takes the
// first and last parts as the extremes.
Parti PartiDellaSerie(int serie, double da, double a, const std::vector<double>& escluse) {
    Parti p;
    const auto tab = TabellaDi(serie);
    // The end decades are entered whole and trimmed value by value: from 3300 to 10000, decade 3
    // drops what is below 3300 and decade 4 keeps only 10000.
    for (int e = Decimale(da).Decade(); e <= Decimale(a).Decade(); ++e) {
        for (const std::int16_t m : tab) {
            const double v = PotenzaDiDieci(static_cast<std::int16_t>(e - 2)) * m;
            if (Minore(v, da) || Minore(a, v)) continue;
            // Plain equality works because both sides have gone through Normalizza; the excluded
            // values were stored that way.
            if (!escluse.empty() && std::find(escluse.begin(), escluse.end(), Normalizza(v)) != escluse.end()) continue;
            // One operation on two exact numbers rounds at most once: 4.7 is 470 / 100, where 470
            // times a rounded 0.01 would round twice.
            p.valori.push_back(e >= 2 ? m * Potenza(e - 2) : m / Potenza(2 - e));
            p.esatte.push_back({static_cast<std::uint16_t>(m), static_cast<std::int16_t>(e - 2)});
            p.testi.push_back(v);
        }
    }
    return p;
}

// Three significant digits, with its sign; a million percent and more with
// its power of ten, as the value texts write it ("2.5E+301%").
std::string Percento(double e) {
    constexpr int DecadeMassima = 5;
    const Decimale d(std::fabs(e));
    const std::string segno = e < 0 ? "-" : "+";
    if (d.Decade() > DecadeMassima) {
        return segno + d.Fisso(2, -d.Decade()) + "E+" + std::to_string(d.Decade()) + "%";
    }
    // Decimals shrink as the decade grows: 0.426 has decade -1 and gets three, 12.3 gets one, and
    // from 100 up there are none.
    return segno + d.Fisso(std::max(0, 2 - d.Decade())) + "%";
}

}  // namespace

int SerieDellaToll(int idxToll) {
    if (idxToll < 0 || idxToll >= static_cast<int>(TestiToll.size())) return -1;
    const auto tab = SerieToll(idxToll);
    for (std::size_t s = 0; s < SerieParti.size(); ++s) {
        // Tolerances that share a series share its table, so the table's address identifies the
        // series, with no need to compare contents.
        if (TabellaDi(static_cast<int>(s)).data() == tab.data()) return static_cast<int>(s);
    }
    return -1;
}

// Checks run in order and the first failure returns at once, so each later step may rely on the
// earlier ones. Nothing is searched until the whole request has been accepted.
EsitoCombinazioni CercaCombinazioni(const RichiestaCombinazioni& r, const std::atomic<bool>* annulla) {
    EsitoCombinazioni esito;
    const auto rifiuta = [&esito](Rifiuto perche) {
        esito.rifiuto = std::move(perche.perche);
        esito.campo = perche.campo;
        return esito;
    };
    const int serie = std::clamp(r.serie, 0, static_cast<int>(SerieParti.size()) - 1);
    const std::string nomeSerie(SerieParti[static_cast<std::size_t>(serie)].nome);

    const auto obiettivo = LeggiTestoDigitato(r.obiettivo);
    if (!obiettivo) {
        return rifiuta(
            {"Obiettivo non leggibile: scrivi un valore come 4K7, 4.7K, 0,47 o 470R.", CampoCombinazioni::Obiettivo});
    }
    if (!(*obiettivo > 0)) return rifiuta({"L'obiettivo deve essere maggiore di zero.", CampoCombinazioni::Obiettivo});
    // Beyond, the errors in percent leave the range of a double.
    if (Minore(*obiettivo, ObiettivoMinimo) || Minore(ObiettivoMassimo, *obiettivo)) {
        return rifiuta({"L'obiettivo deve stare tra 1E-200 W e 1E200 W.", CampoCombinazioni::Obiettivo});
    }

    double da = 0;
    double a = 0;
    if (auto no = LeggiLimite(r.da, "inferiore", CampoCombinazioni::Da, da)) return rifiuta(*no);
    if (auto no = LeggiLimite(r.a, "superiore", CampoCombinazioni::A, a)) return rifiuta(*no);
    if (Normalizza(da) > Normalizza(a)) {
        return rifiuta(
            {"Il limite inferiore (" + TestoValore(da) + ") supera quello superiore (" + TestoValore(a) + ").",
             CampoCombinazioni::Da});
    }
    const std::string limiti = "Le parti vanno da " + TestoParte(PartePiuPiccola) + " a " + TestoParte(PartePiuGrande) +
                               ", i valori che il codice a colori mostra.";
    // With da not above a already established, these two tests bound both ends. That keeps the
    // parts to twelve decades plus 1e11 itself, at most 2305 in E192, within the 12 bits the
    // search packs a part's index into.
    if (Minore(da, PartePiuPiccola)) return rifiuta({limiti, CampoCombinazioni::Da});
    if (Normalizza(a) > PartePiuGrande) return rifiuta({limiti, CampoCombinazioni::A});

    std::vector<double> escluse;
    // Splitting is on white space alone, so a decimal comma stays inside its word and repeated
    // blanks or an empty text add nothing.
    std::istringstream parole(r.escludi);
    for (std::string parola; parole >> parola;) {
        const auto v = LeggiTestoDigitato(parola);
        if (!v) return rifiuta({Citato(parola) + " non è un valore leggibile.", CampoCombinazioni::Escludi});
        if (!Standard(*v, serie)) {
            return rifiuta(
                {Citato(parola) + " non è un valore della serie " + nomeSerie + ": si escludono solo valori standard.",
                 CampoCombinazioni::Escludi});
        }
        escluse.push_back(Normalizza(*v));
    }

    const Parti parti = PartiDellaSerie(serie, da, a, escluse);
    if (parti.valori.empty()) {
        return rifiuta({"Nessun valore della serie " + nomeSerie + " da " + TestoValore(da) + " a " + TestoValore(a) +
                            (escluse.empty() ? "." : ", tolti quelli esclusi."),
                        CampoCombinazioni::Da});
    }

    const Cifre t = CifreDi(*obiettivo);
    ParametriRicerca p;
    p.parti = parti.valori;
    p.esatte = parti.esatte;
    p.testi = parti.testi;
    // The exact target and the approximate p.t come from the same digits, so the screening and the
    // exact ranking aim at one number.
    p.obiettivo = Scalata(t.m, t.e);
    p.t = t.e >= 0 ? t.m * Potenza(t.e) : t.m / Potenza(-t.e);
    p.maxParti = std::clamp(r.parti, 1, 4);
    p.quante = NumeroCombinazioni;
    p.annulla = annulla;
    EsitoRicerca trovate = CercaReti(p);
    esito.annullata = trovate.annullata;
    // A cancelled search still hands back the best it had met; that partial list is dropped here.
    if (esito.annullata) return esito;

    const double tolleranza = TolleranzaDi(serie) / 100.0;
    for (const Candidato& c : trovate.migliori) {
        Combinazione k;
        const Formula f = ScriviRete(c.rete, parti.valori, parti.testi);
        k.formula = f.testo;
        k.valore = static_cast<double>(c.valore);
        // Exactness is decided on fractions. The error is then set to zero outright, because the
        // rounded c.valore may differ slightly from p.t even on an exact hit.
        k.esatta = Confronta(*c.esatto, p.obiettivo) == 0;
        k.errore = k.esatta ? 0.0 : static_cast<double>((c.valore - p.t) / p.t * 100);
        // A network's value is homogeneous in its parts: all low, all high.
        k.minimo = k.valore * (1 - tolleranza);
        // Raising any part raises the network, so the extremes have all parts at the same end: two
        // 10 kilohm parts in parallel give 5 kilohm, and at 5% run from 4.75 to 5.25.
        k.massimo = k.valore * (1 + tolleranza);
        k.parti = c.parti;
        for (const std::uint16_t i : f.parti) k.valoriParti.push_back(parti.testi[i]);
        esito.migliori.push_back(std::move(k));
    }
    return esito;
}

std::string TestoCombinazione(const Combinazione& c) {
    return c.formula + " = " + TestoValore(c.valore) + " (" + (c.esatta ? std::string("esatto") : Percento(c.errore)) +
           ")";
}

std::string TestoIntervallo(const Combinazione& c, int serie) {
    const std::string_view toll = TestiToll[static_cast<std::size_t>(
        SerieParti[static_cast<std::size_t>(std::clamp(serie, 0, static_cast<int>(SerieParti.size()) - 1))].idxToll)];
    return "da " + TestoValore(c.minimo) + " a " + TestoValore(c.massimo) + " con parti al " + std::string(toll);
}

std::string ColoriParte(double valore, int serie) {
    serie = std::clamp(serie, 0, static_cast<int>(SerieParti.size()) - 1);
    BandState s;
    SenzaFinestra w;
    // The colours are read back from s; w only absorbs the window calls.
    if (!ValoreAColori(s, w, valore, TolleranzaDi(serie), -1)) return {};
    std::string colori;
    for (const std::string& nome : ColoriPresenti(s)) {
        if (!colori.empty()) colori += ", ";
        colori += nome;
    }
    return colori;
}

std::string DescriviParte(double valore, int serie) {
    const std::string colori = ColoriParte(valore, serie);
    return TestoParte(valore) + ": " + (colori.empty() ? std::string("senza codice a colori") : colori);
}

}  // namespace tarvelo
