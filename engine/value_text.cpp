// SPDX-License-Identifier: GPL-2.0-or-later
// The text forms of value, tolerance and temperature coefficient.
#include "value_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "band_paint.h"
#include "colour_tables.h"
#include "decimal.h"

namespace tarvelo {

namespace {

constexpr bool Cifra(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SaltaBianchi(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    return i;
}

std::size_t SaltaCifre(std::string_view t, std::size_t i) {
    while (i < t.size() && Cifra(t[i])) ++i;
    return i;
}

// The decimal exponent of the first non-zero digit of mantissa digits written
// as intero.frazione, or nothing when all are zero.
std::optional<long> EsponenteGuida(std::string_view intero, std::string_view frazione) {
    const auto nz = intero.find_first_not_of('0');
    if (nz != std::string_view::npos) return static_cast<long>(intero.size() - nz) - 1;
    const auto fz = frazione.find_first_not_of('0');
    if (fz != std::string_view::npos) return -static_cast<long>(fz) - 1;
    return std::nullopt;
}

// Saturates far beyond any exponent a double can reach.
long LeggiEsponente(std::string_view cifre, bool negativo) {
    constexpr long Saturazione = 1'000'000;
    long e = 0;
    for (const char c : cifre) {
        e = e * 10 + (c - '0');
        if (e > Saturazione) {
            e = Saturazione;
            break;
        }
    }
    return negativo ? -e : e;
}

constexpr std::string_view Ppm = "ppm";

// The letter code, where the letter stands for the point: only digits and
// blanks before it, after an optional "+", and at least one digit right
// after it ("4K7", "+4K7", "R47"). What follows that run of digits is
// ignored, as after any prefix.
std::optional<double> CodiceLettera(std::string_view v, std::size_t lettera, double fattore) {
    if (lettera + 1 >= v.size() || !Cifra(v[lettera + 1])) return std::nullopt;
    std::string_view prima = v.substr(0, lettera);
    prima.remove_prefix(SaltaBianchi(prima));
    if (prima.starts_with('+')) prima.remove_prefix(1);
    if (prima.find_first_not_of(" 0123456789") != std::string_view::npos) return std::nullopt;
    std::string numero;
    for (const char ch : prima) {
        if (ch != ' ') numero += ch;
    }
    numero += '.';
    numero += v.substr(lettera + 1, SaltaCifre(v, lettera + 1) - lettera - 1);
    const auto n = LeggiNumero(numero);
    if (!n) return std::nullopt;
    return *n * fattore;
}

// "470R": digits (and blanks) before the R, nothing but blanks after it up to
// the end or an ohm sign.
std::optional<double> OhmConR(std::string_view v, std::size_t r) {
    const std::string_view prima = v.substr(0, r);
    if (prima.find_first_of("0123456789") == std::string_view::npos) return std::nullopt;
    if (prima.find_first_not_of(" 0123456789") != std::string_view::npos) return std::nullopt;
    const std::string_view dopo = v.substr(r + 1, v.find('W', r + 1) - r - 1);
    if (dopo.find_first_not_of(' ') != std::string_view::npos) return std::nullopt;
    return LeggiNumero(TogliSimboli(std::string(prima)));
}

// The value as a number of ohms, the text's letters already in capitals.
std::optional<double> LeggiResistenza(std::string v) {
    // K before M before G, wherever they stand; R only without any of them.
    std::size_t lettera = std::string::npos;
    double fattore = 1.0;
    for (const auto& [l, f] : {std::pair{'K', 1e3}, std::pair{'M', 1e6}, std::pair{'G', 1e9}}) {
        if (const auto p = v.find(l); p != std::string::npos) {
            lettera = p;
            fattore = f;
            break;
        }
    }
    const bool prefisso = lettera != std::string::npos;
    // An R after the ohm sign stands where everything is dropped anyway.
    if (!prefisso) lettera = v.substr(0, v.find('W')).find('R');
    if (lettera == std::string::npos) return LeggiNumero(TogliSimboli(std::move(v)));

    if (const auto n = CodiceLettera(v, lettera, fattore)) return n;
    if (!prefisso) return OhmConR(v, lettera);
    // Otherwise the prefix and what follows it go.
    v.erase(lettera);
    const auto numero = LeggiNumero(TogliSimboli(std::move(v)));
    if (!numero) return std::nullopt;
    return *numero * fattore;
}

}  // namespace

std::optional<std::string> VirgolaDecimale(std::string testo) {
    const auto virgole = std::count(testo.begin(), testo.end(), ',');
    if (virgole == 0) return testo;
    if (virgole > 1 || testo.find('.') != std::string::npos) return std::nullopt;
    // A comma without a digit is no number, where a lone point reads as 0.
    if (std::none_of(testo.begin(), testo.end(), Cifra)) return std::nullopt;
    std::replace(testo.begin(), testo.end(), ',', '.');
    return testo;
}

std::optional<double> LeggiNumero(std::string_view t) {
    std::size_t i = SaltaBianchi(t);
    bool negativo = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negativo = t[i++] == '-';
    const std::size_t inizioIntero = i;
    i = SaltaCifre(t, i);
    const std::string_view intero = t.substr(inizioIntero, i - inizioIntero);
    std::string_view frazione;
    bool punto = false;
    if (i < t.size() && t[i] == '.') {
        punto = true;
        const std::size_t inizioFrazione = ++i;
        i = SaltaCifre(t, i);
        frazione = t.substr(inizioFrazione, i - inizioFrazione);
    }
    if (intero.empty() && frazione.empty() && !punto) return std::nullopt;
    long esponente = 0;
    std::string_view cifreEsponente;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool espNegativo = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) espNegativo = t[i++] == '-';
        const std::size_t inizioEsp = i;
        i = SaltaCifre(t, i);
        cifreEsponente = t.substr(inizioEsp, i - inizioEsp);
        if (cifreEsponente.empty()) return std::nullopt;
        esponente = LeggiEsponente(cifreEsponente, espNegativo);
    }
    if (i != t.size()) return std::nullopt;

    const auto guida = EsponenteGuida(intero, frazione);
    if (!guida) return negativo ? -0.0 : 0.0;
    if (*guida + esponente < -400) return negativo ? -0.0 : 0.0;
    if (*guida + esponente > 400) return std::nullopt;

    // The grammar is checked above, the range roughly too: from_chars only
    // converts what follows the sign, a form it surely takes.
    const char* inizio = t.data() + inizioIntero;
    const char* fine = t.data() + t.size();
    double v = 0.0;
    const auto [dove, errore] = std::from_chars(inizio, fine, v);
    if (errore == std::errc::result_out_of_range) {
        if (*guida + esponente < 0) return negativo ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (errore != std::errc() || dove != fine || !std::isfinite(v)) return std::nullopt;
    return negativo ? -v : v;
}

std::optional<std::int16_t> LeggiIntero(std::string_view t) {
    t.remove_prefix(SaltaBianchi(t));
    // from_chars takes a minus but not a plus.
    if (t.starts_with('+')) {
        t.remove_prefix(1);
        if (t.starts_with('-')) return std::nullopt;
    }
    std::int16_t v = 0;
    const auto [fine, errore] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (errore != std::errc{} || fine != t.data() + t.size()) return std::nullopt;
    return v;
}

std::string TogliSimboli(std::string testo) {
    if (const auto w = testo.find('W'); w != std::string::npos) testo.erase(w);
    std::erase(testo, ' ');
    std::erase(testo, '%');
    if (const auto p = testo.find(Ppm); p != std::string::npos) testo.erase(p);
    return testo;
}

std::optional<double> LeggiTestoValore(std::string testo) {
    const auto v = VirgolaDecimale(std::move(testo));
    if (!v) return std::nullopt;
    const auto valore = LeggiResistenza(*v);
    if (!valore || !std::isfinite(*valore)) return std::nullopt;
    return valore;
}

Letti LeggiValore(const WindowOps& w) {
    std::string v = w.GetEditText(Edit::Value);
    const auto t = VirgolaDecimale(TogliSimboli(w.GetEditText(Edit::Toll)));
    const std::string c = TogliSimboli(w.GetEditText(Edit::CoeffT));

    Letti r{0, 0.0, 20.0, -1};
    if (!t) {
        r.tolleranza = 0.0;
    } else if (!t->empty()) {
        r.tolleranza = LeggiNumero(*t).value_or(0.0);
    }
    if (!c.empty()) r.coefficiente = LeggiIntero(c).value_or(std::int16_t{0});

    const auto valore = LeggiTestoValore(std::move(v));
    if (!valore) {
        r.stato = 1;
        return r;
    }
    r.valore = *valore;
    return r;
}

std::string FormattaValore(const BandState& s, double valore) {
    static constexpr std::array<std::string_view, 4> Suffissi{" W", " KW", " MW", " GW"};
    const Decimale d(valore);
    const int e = d.Decade();
    const int prefisso = e >= 9 ? 3 : e >= 6 ? 2 : e >= 3 ? 1 : 0;
    const int er = e - 3 * prefisso;  // decade of the scaled number
    const bool dueCifre = s.IdxBanda4 == Banda4Assente;
    int decimali = 0;
    if (er < 0) {
        decimali = dueCifre ? 2 : 3;
    } else if (er == 0) {
        decimali = dueCifre ? 1 : 2;
    } else if (er == 1) {
        decimali = dueCifre ? 0 : 1;
    }
    std::string testo = d.Fisso(decimali, -3 * prefisso);
    if (testo.size() < 3) testo.insert(0, 3 - testo.size(), ' ');
    testo += Suffissi[static_cast<std::size_t>(prefisso)];
    return testo;
}

const std::array<double, 10>& NumeriToll() {
    static const std::array<double, 10> numeri = [] {
        std::array<double, 10> n{};
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = LeggiNumero(TogliSimboli(std::string(TestiToll[i]))).value_or(0.0);
        return n;
    }();
    return numeri;
}

const std::array<std::int16_t, 8>& NumeriCoeffT() {
    static const std::array<std::int16_t, 8> numeri = [] {
        std::array<std::int16_t, 8> n{};
        for (std::size_t i = 0; i < n.size(); ++i) {
            n[i] = LeggiIntero(TogliSimboli(std::string(TestiCoeffT[i]))).value_or(std::int16_t{0});
        }
        return n;
    }();
    return numeri;
}

int IndiceToll(double tolleranza) {
    const auto& numeri = NumeriToll();
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (numeri[i] == tolleranza) return static_cast<int>(i);
    }
    return -1;
}

int CercaToll(WindowOps& w, double tolleranza) {
    const int i = IndiceToll(tolleranza);
    if (i >= 0) {
        w.SetBandOutline(Band::Banda5, tolleranza == 20.0 || tolleranza == 50.0);
        ColoraToll(w, static_cast<std::int16_t>(i));
    }
    return i;
}

int IndiceCoeffT(std::int16_t coefficiente) {
    const auto& numeri = NumeriCoeffT();
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        if (numeri[i] == coefficiente) return static_cast<int>(i);
    }
    return -1;
}

std::int16_t CercaCoeffT(WindowOps& w, std::int16_t coefficiente) {
    const int i = IndiceCoeffT(coefficiente);
    if (i < 0) return coefficiente == -1 ? std::int16_t{-1} : std::int16_t{-2};
    ColoraCoeffT(w, static_cast<std::int16_t>(i));
    return static_cast<std::int16_t>(i);
}

}  // namespace tarvelo
