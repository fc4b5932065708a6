// SPDX-License-Identifier: GPL-2.0-or-later
// What the window must show after a conversion, a step or a spin, worked out
// from the colour code and the published series alone, never with the engine.
#include "oracle.h"

#include <cstdlib>

#include "oracle_tables.h"
#include "reference_series.h"

namespace tarvelo::test::oracolo {

namespace {

constexpr std::string_view Trattino = " \xE2\x80\x94 ";
constexpr std::string_view Per = "\xC3\x97";
constexpr std::string_view Ohm = "\xCE\xA9";

// Verifica compares titles and reasons character for character, so these must match what the
// window shows, punctuation included.
constexpr std::string_view ValoreNonValido = "Valore non valido!";
constexpr std::string_view TollNonValida = "Tolleranza non valida!";
constexpr std::string_view CoeffNonValido = "Coefficiente di temperatura non valido!";
constexpr std::string_view Illeggibile = "Scrivi un numero di ohm, per esempio 4700, 4.7K, 4K7, 0,47 o 470R.";
constexpr std::string_view NonPositivo = "Il valore deve essere maggiore di zero.";
constexpr std::string_view QualiToll = "Le tolleranze sono 50%, 20%, 10%, 5%, 2%, 1%, 0.5%, 0.25%, 0.1% e 0.05%.";
constexpr std::string_view QualiCoeff = "I coefficienti sono 200ppm, 100ppm, 50ppm, 25ppm, 15ppm, 10ppm, 5ppm e 1ppm.";

std::string S(std::string_view v) {
    return std::string(v);
}

// Takes a valid table index: -1 for an unlisted tolerance must be caught by the caller first. A 5%
// tolerance gives four bands and 1% gives five.
bool CinqueBande(int idxToll) {
    return Tolleranze[static_cast<std::size_t>(idxToll)].centesimi < SogliaCinqueBande;
}

// As the message boxes write a value: no leading blanks, the ohm sign itself.
std::string PerMessaggio(const Standard& v, bool treCifre) {
    std::string t = Formatta(v, treCifre);
    // Formatta pads short numbers with blanks and ends in "W"; both go, and the real ohm sign
    // takes the place of the letter.
    t.erase(0, t.find_first_not_of(' '));
    t.pop_back();
    return t + S(Ohm);
}

std::string TroppoPiccolo(int idxToll) {
    if (CinqueBande(idxToll)) {
        return "Il valore pi\xC3\xB9 basso che il codice a cinque bande mostra \xC3\xA8 1.00 " + S(Ohm) + ".";
    }
    // A tolerance with no band of its own leaves three visible bands, though the limit is the same
    // 0.10 as with four.
    const std::string_view bande = Tolleranze[static_cast<std::size_t>(idxToll)].banda ? "quattro" : "tre";
    return "Il valore pi\xC3\xB9 basso che il codice a " + S(bande) + " bande mostra \xC3\xA8 0.10 " + S(Ohm) + ".";
}

// The last entry of the series in the highest decade the code has.
std::string TroppoGrande(int idxToll) {
    const auto serie = SerieDiRiferimento(idxToll);
    // Decade 10 is the upper limit in Mostrabile. A last entry of 910 would make this 91 GW.
    const Standard massimo{serie.back(), 10, static_cast<int>(serie.size()) - 1};
    return "Con tolleranza " + S(Tolleranze[static_cast<std::size_t>(idxToll)].testo) +
           " il valore pi\xC3\xB9 alto che il codice mostra \xC3\xA8 " + PerMessaggio(massimo, CinqueBande(idxToll)) +
           ".";
}

// The indexes of the digit and multiplier bands for a standard value.
std::array<int, 4> BandeDi(const Standard& v, bool treCifre) {
    const int d1 = v.mantissa / 100;
    const int d2 = v.mantissa / 10 % 10;
    const int d3 = v.mantissa % 10;
    // The mantissa has three digits and the decade is the power of ten of its first digit. 4750 is
    // 475 in decade 3: with three digits the multiplier is 10^1. 4700 with two digits is 47 *
    // 10^2.
    const int potenza = v.decade - (treCifre ? 2 : 1);
    // A negative power cannot serve as an index, so the table is searched for the entry that
    // carries it.
    int m = potenza;
    for (std::size_t i = 0; i < Cifre.size(); ++i) {
        if (Cifre[i].potenza == potenza) m = static_cast<int>(i);
    }
    if (treCifre) return {d1, d2, d3, m};
    // The multiplier moves to the third place and 12 fills the fourth, the mark that DalleBande
    // and Descrizioni look for.
    return {d1, d2, m, 12};
}

// The coefficient band as drawn: its index, -1 none given, -2 another.
int Banda6(bool treCifre, int ppm) {
    // The four-band code has no room for a coefficient, so even a valid one becomes index 8, and
    // TestoCoeff then empties its text.
    return treCifre ? IndiceCoefficiente(ppm) : 8;
}

// The coefficient text a drawn code leaves: its own, or as typed.
std::optional<std::string> TestoCoeff(int banda6, const std::string& prima) {
    if (banda6 >= 0 && banda6 < 8) return S(Coefficienti[static_cast<std::size_t>(banda6)].testo);
    if (banda6 == 8) return std::string();
    return prima;
}

// A prediction that no message is shown, and nothing else yet.
Previsione Zitta() {
    Previsione p;
    p.nota = true;
    // An empty list states that no message may appear. Leaving the list unset would let Verifica
    // skip the messages altogether.
    p.messaggi.emplace();
    return p;
}

// The value drawn, with its texts, after a step or spin that found it.
Previsione Disegnato(const Schermo& prima, const Standard& v, int idxToll, int ppm) {
    Previsione p = Zitta();
    p.disegnato = true;
    const bool tre = CinqueBande(idxToll);
    const auto b = BandeDi(v, tre);
    // This may stay -1 or -2 after a step or spin; Converti is the one that turns those into 8.
    const int b6 = Banda6(tre, ppm);
    p.bande = {b[0], b[1], b[2], b[3], idxToll, b6};
    p.idxSerie = v.posto;
    p.testi = {Formatta(v, tre), S(Tolleranze[static_cast<std::size_t>(idxToll)].testo),
               TestoCoeff(b6, prima.testi[2])};
    return p;
}

// The place of a value in the list a step goes through, if it is there.
std::optional<std::size_t> InGamma(const std::vector<Standard>& gamma, const Standard& v) {
    for (std::size_t i = 0; i < gamma.size(); ++i) {
        if (gamma[i] == v) return i;
    }
    return std::nullopt;
}

// The shown value as a member of the series at the place the state remembers.
std::optional<Standard> AlPosto(const Numero& v, int idxToll, int posto) {
    if (v.negativo || v.Zero()) return std::nullopt;
    const auto serie = SerieDiRiferimento(idxToll);
    // The remembered place may come from a longer series than the one of the tolerance now shown.
    if (posto < 0 || posto >= static_cast<int>(serie.size())) return std::nullopt;
    const Standard s{serie[static_cast<std::size_t>(posto)], v.esponente, posto};
    // The match must be exact. For 4750 the member 475 in decade 3 gives 475 * 10^1 and passes;
    // 4800 at the same place does not.
    if (!(Numero::Di(static_cast<unsigned>(s.mantissa), s.decade - 2) == v)) return std::nullopt;
    return s;
}

// A step from a shown value that is the member at the remembered place lands
// on its neighbour in the list of the range, past the ends too; from any other
// value only on some member of the series.
Previsione Vicina(const Schermo& prima, const Numero& v, int idx, int ppm, bool avanti) {
    if (const auto qui = AlPosto(v, idx, prima.s.IdxSerie)) {
        const auto gamma = Gamma(idx);
        // A conversion can show decades 9 and 10, which Gamma does not hold, so a value there
        // falls through to the weaker prediction below.
        if (const auto i = InGamma(gamma, *qui)) {
            // Adding size - 1 before the remainder steps back by one without going below zero in
            // unsigned arithmetic: from place 0 it lands on the last entry.
            return Disegnato(prima, gamma[(*i + (avanti ? 1 : gamma.size() - 1)) % gamma.size()], idx, ppm);
        }
    }
    Previsione p = Zitta();
    p.testi[1] = S(Tolleranze[static_cast<std::size_t>(idx)].testo);
    // Asks that the bands encode some member of this series, without saying which. The bands and
    // the value text are left unset and so are not compared one by one.
    p.serieMembro = idx;
    return p;
}

// For input whose outcome the checks cannot tell: with nota unset, Verifica accepts whatever the
// window shows.
Previsione Ignota() {
    return {};
}

// A spin: a standard value the five-band code cannot show is refused and
// changes nothing; without a value to snap, or with one the code cannot
// show, only the spin's own text is written; otherwise the code is drawn.
Previsione Passo(const Schermo& prima, const std::optional<Standard>& std, int idxToll, std::size_t edit,
                 const std::string& testo, int ppm) {
    Previsione p = Zitta();
    // Must come before the test below, which would also catch this value but foresee no message.
    // With 1% a value of 0.47 ohms is refused here, since five bands start at 1.00.
    if (std && idxToll >= 0 && CinqueBande(idxToll) && std->decade < 0) {
        p.messaggi->push_back({S(ValoreNonValido), TroppoPiccolo(idxToll)});
        p.invariato = true;
        return p;
    }
    // Reached without a value to snap, above decade 10, or below 0.10 ohms in the four-band code.
    // The bands and the other two texts are then required to stay as they were.
    if (!std || !Mostrabile(*std, idxToll >= 0 && CinqueBande(idxToll))) {
        p.testi = {prima.testi[0], prima.testi[1], prima.testi[2]};
        p.testi[edit] = testo;
        const BandState& s = prima.s;
        p.bande = {s.IdxBanda1, s.IdxBanda2, s.IdxBanda3, s.IdxBanda4, s.IdxBanda5, s.IdxBanda6};
        p.idxSerie = s.IdxSerie;
        return p;
    }
    return Disegnato(prima, *std, idxToll, ppm);
}

}  // namespace

std::optional<Standard> Vicino(const Numero& valore, int idxToll) {
    if (valore.Zero() || valore.negativo || idxToll < 0) return std::nullopt;
    // The value as M / scala, with M whole: 1029 is 1029 / 10 hundreds of its decade.
    std::string cifre = valore.cifre;
    while (cifre.size() < 3) cifre += '0';
    // Each digit past the third scales the series by ten instead of rounding the value. 1029 is
    // compared with 1020 for the entry 102, a distance of 9.
    long long scala = 1;
    for (std::size_t i = 3; i < cifre.size(); ++i) scala *= 10;
    const long long m = std::atoll(cifre.c_str());
    const auto serie = SerieDiRiferimento(idxToll);
    long long migliore = -1;
    std::size_t j = 0;
    for (std::size_t i = 0; i < serie.size(); ++i) {
        const long long d = std::llabs(serie[i] * scala - m);
        // A tie goes to the later entry: 105 halfway between 100 and 110 gives 110.
        if (migliore < 0 || d <= migliore) {
            migliore = d;
            j = i;
        }
    }
    // The next decade starts at 1000 on this scale. The test is strict, so a tie here stays on the
    // last entry, unlike ties inside the series. With a last entry of 910, 955 stays at 910 and
    // 960 moves to 100 one decade up.
    if (1000 * scala - m < migliore) return Standard{100, valore.esponente + 1, 0};
    return Standard{serie[j], valore.esponente, static_cast<int>(j)};
}

bool Mostrabile(const Standard& v, bool cinqueBande) {
    // The lowest codes are 100 * 0.01 = 1.00 ohm with three digits and 10 * 0.01 = 0.10 ohms with
    // two, hence decades 0 and -1.
    return v.decade >= (cinqueBande ? 0 : -1) && v.decade <= 10;
}

std::string Formatta(const Standard& v, bool treCifre) {
    static constexpr std::array<std::string_view, 4> Suffissi{" W", " KW", " MW", " GW"};
    const int prefisso = v.decade >= 9 ? 3 : v.decade >= 6 ? 2 : v.decade >= 3 ? 1 : 0;
    const int er = v.decade - 3 * prefisso;
    // The decimals are the digits the code carries beyond the whole part. For 475 in decade 3
    // three digits give "4.75 KW"; 470 with two digits gives "4.7 KW".
    const int decimali = er < 0 ? (treCifre ? 3 : 2) : er == 0 ? (treCifre ? 2 : 1) : er == 1 ? (treCifre ? 1 : 0) : 0;
    std::string cifre = std::to_string(v.mantissa);
    std::string testo;
    if (er < 0) {
        testo = "0." + std::string(static_cast<std::size_t>(-er - 1), '0') + cifre;
        // Cuts the digit that a two-digit code does not have: 470 in decade -1 is first "0.470",
        // then "0.47".
        testo.resize(2 + static_cast<std::size_t>(decimali), '0');
    } else {
        const auto intere = static_cast<std::size_t>(er + 1);
        testo = cifre.substr(0, intere);
        if (decimali > 0) {
            std::string frazione = cifre.substr(intere);
            frazione.resize(static_cast<std::size_t>(decimali), '0');
            testo += "." + frazione;
        }
    }
    // Numbers shorter than three characters are padded on the left, so 47 ohms reads " 47 W".
    // Verifica compares these blanks too.
    if (testo.size() < 3) testo.insert(0, 3 - testo.size(), ' ');
    return testo + S(Suffissi[static_cast<std::size_t>(prefisso)]);
}

std::vector<Standard> Gamma(int idxToll) {
    std::vector<Standard> g;
    const auto serie = SerieDiRiferimento(idxToll);
    // The list runs in ascending decades and, within each, in series order, so the neighbours of a
    // value are the entries beside it. It ends at decade 8, below the highest decade a conversion
    // may show.
    for (int d = CinqueBande(idxToll) ? 0 : -1; d <= 8; ++d) {
        for (std::size_t i = 0; i < serie.size(); ++i) g.push_back({serie[i], d, static_cast<int>(i)});
    }
    return g;
}

std::optional<Standard> DalleBande(const BandState& s, int idxToll) {
    const auto cifra = [](int i) { return i >= 0 && i < 12 ? Cifre[static_cast<std::size_t>(i)].cifra : -1; };
    const bool tre = s.IdxBanda4 != 12;
    const int m = tre ? s.IdxBanda4 : s.IdxBanda3;
    // The first digit must be at least 1, and an index without a digit gives -1. Bands that fail
    // here encode no standard value, which is a normal answer and not an error.
    if (cifra(s.IdxBanda1) < 1 || cifra(s.IdxBanda2) < 0 || (tre && cifra(s.IdxBanda3) < 0) || m < 0 || m > 11) {
        return std::nullopt;
    }
    // A two-digit code gets a trailing zero to match the three-digit series. Yellow, violet, red
    // gives 470 in decade 2 + 1 = 3, the reverse of BandeDi.
    const int mantissa = 100 * cifra(s.IdxBanda1) + 10 * cifra(s.IdxBanda2) + (tre ? cifra(s.IdxBanda3) : 0);
    const int decade = Cifre[static_cast<std::size_t>(m)].potenza + (tre ? 2 : 1);
    const auto serie = SerieDiRiferimento(idxToll);
    for (std::size_t i = 0; i < serie.size(); ++i) {
        if (serie[i] == mantissa) return Standard{mantissa, decade, static_cast<int>(i)};
    }
    return std::nullopt;
}

std::array<std::string, 6> Descrizioni(const BandState& s) {
    const std::string assente = "assente";
    const auto cifra = [&](int i) {
        if (i < 0 || i > 9 || Cifre[static_cast<std::size_t>(i)].cifra < 0) return assente;
        const Cifra& c = Cifre[static_cast<std::size_t>(i)];
        return S(c.colore.nome) + S(Trattino) + std::to_string(c.cifra);
    };
    const auto moltiplicatore = [&](int i) {
        if (i < 0 || i > 11) return assente;
        const Cifra& c = Cifre[static_cast<std::size_t>(i)];
        // Written out in full rather than with a prefix: power 3 gives "1000", power -2 gives
        // "0.01".
        const std::string fattore = c.potenza >= 0
                                        ? "1" + std::string(static_cast<std::size_t>(c.potenza), '0')
                                        : "0." + std::string(static_cast<std::size_t>(-c.potenza - 1), '0') + "1";
        return S(c.colore.nome) + S(Trattino) + S(Per) + fattore;
    };
    const bool quattro = s.IdxBanda4 == 12;
    std::string toll = assente;
    if (s.IdxBanda5 >= 0 && s.IdxBanda5 <= 9) {
        const Tolleranza& t = Tolleranze[static_cast<std::size_t>(s.IdxBanda5)];
        // A tolerance with no band still shows its percentage after "assente". An index outside
        // the table gives "assente" alone.
        toll = (t.banda ? S(t.colore.nome) : assente) + S(Trattino) + S(t.testo);
    }
    std::string coeff = assente;
    if (s.IdxBanda6 >= 0 && s.IdxBanda6 < 8) {
        const Coefficiente& c = Coefficienti[static_cast<std::size_t>(s.IdxBanda6)];
        coeff = S(c.colore.nome) + S(Trattino) + std::to_string(c.ppm) + " ppm";
    }
    return {cifra(s.IdxBanda1),
            cifra(s.IdxBanda2),
            quattro ? moltiplicatore(s.IdxBanda3) : cifra(s.IdxBanda3),
            quattro ? assente : moltiplicatore(s.IdxBanda4),
            toll,
            coeff};
}

Previsione Converti(const Schermo& prima, const std::optional<Lettura>& valoreNoto) {
    // A known number takes the place of the checks' own reading; the tolerance and coefficient are
    // always read from their texts.
    const Lettura v = valoreNoto ? *valoreNoto : LeggiResistenza(prima.testi[0]);
    const Lettura t = LeggiTolleranza(prima.testi[1]);
    const int ppm = LeggiCoefficiente(prima.testi[2]);
    if (!v.Noto() || !t.Noto()) return Ignota();
    const int idx = IndiceTolleranza(t.numero);
    // Worked out from the number, because idx may still be -1 here and CinqueBande needs a valid
    // index.
    const bool cinque = Confronta(t.numero, Numero::Di(SogliaCinqueBande, -2)) < 0;
    const BandState& s = prima.s;

    Previsione p = Zitta();
    // A refusal leaves the bands; the coefficient's lookup has run by then.
    const auto rifiuto = [&] {
        p.bande = {s.IdxBanda1, s.IdxBanda2, s.IdxBanda3, s.IdxBanda4, s.IdxBanda5, IndiceCoefficiente(ppm)};
        p.idxSerie = s.IdxSerie;
        for (std::size_t i = 0; i < 3; ++i) {
            // Fills in the texts that have not been emptied, so an emptied box must be set before
            // this runs.
            if (!p.testi[i]) p.testi[i] = prima.testi[i];
        }
        return p;
    };
    std::optional<std::string> perche;
    if (!v.Letto()) {
        perche = S(Illeggibile);
    } else if (v.numero.Zero() || v.numero.negativo) {
        perche = S(NonPositivo);
    }
    if (perche) {
        p.messaggi->push_back({S(ValoreNonValido), *perche});
        p.testi[0] = "";
    }
    // Tested even when the value has already failed: two bad texts give two messages, the value's
    // first, and both boxes are emptied.
    if (idx < 0) {
        p.messaggi->push_back({S(TollNonValida), S(QualiToll)});
        p.testi[1] = "";
    }
    if (perche || idx < 0) return rifiuto();

    const auto std = Vicino(v.numero, idx);
    if (!std) return Ignota();
    if (!Mostrabile(*std, cinque)) {
        p.messaggi->push_back({S(ValoreNonValido), std->decade < 0 ? TroppoPiccolo(idx) : TroppoGrande(idx)});
        p.testi[0] = "";
        return rifiuto();
    }
    // Replaces the whole prediction, which has no messages yet at this point. A coefficient
    // message must be added after it or it would be lost.
    p = Disegnato(prima, *std, idx, ppm);
    // An unlisted coefficient does not stop the conversion: the value is drawn, the message shown
    // and the box emptied. In the four-band code index 8 is already set, so there is no complaint
    // about it.
    if (p.bande->at(5) == -2) {
        p.messaggi->push_back({S(CoeffNonValido), S(QualiCoeff)});
        p.testi[2] = "";
    }
    // Comes after the test for -2, which it would otherwise hide.
    if (p.bande->at(5) < 0) p.bande->at(5) = 8;
    p.idxToll = idx;  // the arrows go on from what it used
    return p;
}

Previsione ConvertiDueVolte(const Schermo& prima, const std::optional<Lettura>& valoreNoto) {
    Previsione uno = Converti(prima, valoreNoto);
    if (!uno.nota || !uno.bande || !uno.idxSerie) return Ignota();
    // The screen as the first conversion leaves it, which is what the second one reads. The
    // tolerance spin is not carried over, since Converti never looks at it.
    Schermo mezzo = prima;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!uno.testi[i]) return Ignota();
        mezzo.testi[i] = *uno.testi[i];
    }
    const auto& b = *uno.bande;
    mezzo.s.IdxBanda1 = static_cast<std::int16_t>(b[0]);
    mezzo.s.IdxBanda2 = static_cast<std::int16_t>(b[1]);
    mezzo.s.IdxBanda3 = static_cast<std::int16_t>(b[2]);
    mezzo.s.IdxBanda4 = static_cast<std::int16_t>(b[3]);
    mezzo.s.IdxBanda5 = static_cast<std::int16_t>(b[4]);
    mezzo.s.IdxBanda6 = static_cast<std::int16_t>(b[5]);
    mezzo.s.IdxSerie = static_cast<std::int16_t>(*uno.idxSerie);
    // No known number is passed on, because the first conversion may have rewritten or emptied the
    // text it belonged to.
    Previsione due = Converti(mezzo);
    if (!due.nota) return Ignota();
    // The messages of both conversions are due, the first one's ahead, while everything else is
    // foreseen from the second.
    uno.messaggi->insert(uno.messaggi->end(), due.messaggi->begin(), due.messaggi->end());
    due.messaggi = uno.messaggi;
    return due;
}

Previsione Successivo(const Schermo& prima) {
    const Lettura v = LeggiResistenza(prima.testi[0]);
    const Lettura t = LeggiTolleranza(prima.testi[1]);
    if (!v.Noto() || !t.Noto()) return Ignota();
    Previsione p = Zitta();
    // No decade to step in: nothing happens.
    if (!v.Letto() || v.numero.Zero() || v.numero.negativo) {
        p.invariato = true;
        return p;
    }
    const int idx = IndiceTolleranza(t.numero);
    // With an unlisted tolerance there is no series to step in, so the absence of messages is all
    // that is foreseen.
    if (idx < 0) return p;
    return Vicina(prima, v.numero, idx, LeggiCoefficiente(prima.testi[2]), true);
}

Previsione Precedente(const Schermo& prima) {
    const Lettura v = LeggiResistenza(prima.testi[0]);
    const Lettura t = LeggiTolleranza(prima.testi[1]);
    if (!v.Noto() || !t.Noto()) return Ignota();
    Previsione p = Zitta();
    const int idx = IndiceTolleranza(t.numero);
    if (idx < 0) return p;
    const int ppm = LeggiCoefficiente(prima.testi[2]);
    const auto serie = SerieDiRiferimento(idx);
    const int n = static_cast<int>(serie.size());
    // Below the lowest value (an unreadable text reads as 0) the decade moves
    // to the top of the range: the place before the remembered one, there.
    const Numero limite = CinqueBande(idx) ? Numero::Di(101, -2) : Numero::Di(11, -2);
    if (!v.Letto() || Confronta(v.numero, limite) < 0) {
        int posto = prima.s.IdxSerie - 1;
        if (posto < 0 || posto >= n) posto = n - 1;
        // When the place wraps, or lies past the series, the result is the last entry in decade 8,
        // the end of Gamma. Otherwise the decade is 9: remembered place 5 gives place 4 there.
        const Standard in{serie[static_cast<std::size_t>(posto)], posto == n - 1 ? 8 : 9, posto};
        return Disegnato(prima, in, idx, ppm);
    }
    return Vicina(prima, v.numero, idx, ppm, false);
}

Previsione PassoToll(const Schermo& prima, bool giu) {
    const Lettura v = LeggiResistenza(prima.testi[0]);
    const Lettura t = LeggiTolleranza(prima.testi[1]);
    if (!v.Noto() || !t.Noto()) return Ignota();
    // From what the box shows when it is one of the ten, else from where the spin stood.
    const int mostrata = t.Letto() ? IndiceTolleranza(t.numero) : -1;
    // Down moves forward through the table and up moves back, wrapping at both ends: down from 9
    // gives 0, up from 0 gives 9.
    int idx = (mostrata >= 0 ? mostrata : prima.s.IdxToll) + (giu ? 1 : -1);
    if (idx > 9) idx = 0;
    if (idx < 0) idx = 9;
    const bool positivo = v.Letto() && !v.numero.Zero() && !v.numero.negativo;
    // The value is snapped again to the series of the new tolerance, so a spin can change the
    // value as well as its fifth band.
    const auto std = positivo ? Vicino(v.numero, idx) : std::nullopt;
    return Passo(prima, std, idx, 1, S(Tolleranze[static_cast<std::size_t>(idx)].testo),
                 LeggiCoefficiente(prima.testi[2]));
}

Previsione PassoCoeffT(const Schermo& prima, bool giu) {
    const Lettura v = LeggiResistenza(prima.testi[0]);
    const Lettura t = LeggiTolleranza(prima.testi[1]);
    if (!v.Noto() || !t.Noto()) return Ignota();
    const int mostrato = IndiceCoefficiente(LeggiCoefficiente(prima.testi[2]));
    int idx = (mostrato >= 0 ? mostrato : prima.s.IdxCoeffT) + (giu ? 1 : -1);
    // There are nine places: the eight coefficients and 8 for none, so the spin passes through an
    // empty box between the two ends.
    if (idx > 8) idx = 0;
    if (idx < 0) idx = 8;
    // A coefficient needs the five-band code: above 2% the tolerance becomes 2%.
    int toll = IndiceTolleranza(t.numero);
    // This also covers unlisted tolerances above 2%, such as 3%. An unlisted one below, such as
    // 1.5%, keeps -1, so no value is snapped and the spin's own text is all that changes.
    if (Confronta(t.numero, Numero::Di(2, 0)) > 0) toll = 2;
    const bool positivo = v.Letto() && !v.numero.Zero() && !v.numero.negativo;
    const auto std = positivo && toll >= 0 ? Vicino(v.numero, toll) : std::nullopt;
    const bool nessuno = idx == 8;
    Previsione p =
        Passo(prima, std, toll, 2, nessuno ? std::string() : S(Coefficienti[static_cast<std::size_t>(idx)].testo),
              nessuno ? -1 : Coefficienti[static_cast<std::size_t>(idx)].ppm);
    // With no coefficient Disegnato would keep the previous text, so the spin's text is set here.
    // A refused spin has no bands set and keeps its old text.
    if (p.bande) p.testi[2] = nessuno ? std::string() : S(Coefficienti[static_cast<std::size_t>(idx)].testo);
    return p;
}

namespace {

std::array<int, 6> Indici6(const BandState& s) {
    return {s.IdxBanda1, s.IdxBanda2, s.IdxBanda3, s.IdxBanda4, s.IdxBanda5, s.IdxBanda6};
}

std::string Elenco(const std::array<int, 6>& b) {
    std::string r;
    for (const int x : b) r += (r.empty() ? "" : " ") + std::to_string(x);
    return r;
}

std::string Messaggi(const std::vector<Messaggio>& m) {
    std::string r = "[";
    for (const auto& [testo, perche] : m) r += (r.size() > 1 ? ", \"" : "\"") + testo + "\" (" + perche + ")";
    return r + "]";
}

}  // namespace

// Reports the first difference found, messages first. A field left unset in the prediction is not
// checked, so a partial prediction tests just the parts it fills.
std::string Verifica(const Previsione& p, const Schermo& prima, const Schermo& dopo,
                     const std::vector<Messaggio>& messaggi) {
    static constexpr std::array<const char*, 3> Nomi{"Value", "Toll", "CoeffT"};
    if (!p.nota) return {};
    if (p.messaggi && *p.messaggi != messaggi) {
        return "messages " + Messaggi(messaggi) + ", foreseen " + Messaggi(*p.messaggi);
    }
    if (p.invariato) {
        const auto& a = prima.s;
        const auto& b = dopo.s;
        // Both spin positions are compared here as well, so a refused spin must not move them
        // unseen.
        if (prima.testi != dopo.testi || Indici6(a) != Indici6(b) || a.IdxSerie != b.IdxSerie ||
            a.IdxToll != b.IdxToll || a.IdxCoeffT != b.IdxCoeffT) {
            return "changed what it must leave: \"" + dopo.testi[0] + "\" \"" + dopo.testi[1] + "\" \"" +
                   dopo.testi[2] + "\", bands " + Elenco(Indici6(b)) + " at place " + std::to_string(b.IdxSerie);
        }
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (p.testi[i] && *p.testi[i] != dopo.testi[i]) {
            return std::string(Nomi[i]) + " shows \"" + dopo.testi[i] + "\", foreseen \"" + *p.testi[i] + "\"";
        }
    }
    if (p.bande && *p.bande != Indici6(dopo.s)) {
        return "bands " + Elenco(Indici6(dopo.s)) + ", foreseen " + Elenco(*p.bande);
    }
    if (p.idxSerie && *p.idxSerie != dopo.s.IdxSerie) {
        return "place " + std::to_string(dopo.s.IdxSerie) + " in the series, foreseen " + std::to_string(*p.idxSerie);
    }
    if (p.idxToll && *p.idxToll != dopo.s.IdxToll) {
        return "the tolerance spin stands at " + std::to_string(dopo.s.IdxToll) + ", foreseen " +
               std::to_string(*p.idxToll);
    }
    // The weaker check that Vicina asks for when it cannot name the value: the bands must decode
    // to a member of that tolerance's series, in whatever decade.
    if (p.serieMembro >= 0 && !DalleBande(dopo.s, p.serieMembro)) {
        return "the bands " + Elenco(Indici6(dopo.s)) + " encode no value of the series of " +
               S(Tolleranze[static_cast<std::size_t>(p.serieMembro)].testo);
    }
    return {};
}

}  // namespace tarvelo::test::oracolo
