// SPDX-License-Identifier: GPL-2.0-or-later
// The three texts read once more for the checks, by the grammar and not by the engine's reader.
#include "oracle_reading.h"

#include <algorithm>
#include <cctype>

#include "oracle_tables.h"

namespace tarvelo::test::oracolo {

namespace {

using Esito = Lettura::Esito;

bool CifraDecimale(char c) {
    return c >= '0' && c <= '9';
}

// Digits a double keeps exactly, and powers of ten well inside its range.
constexpr std::size_t CifreSicure = 15;
constexpr int PotenzaMassima = 300;

Lettura Ignota() {
    return {Esito::Ignoto, {}};
}
Lettura Illeggibile() {
    return {Esito::Illeggibile, {}};
}

Lettura Sicura(Numero n) {
    if (n.cifre.size() > CifreSicure) return Ignota();
    if (!n.Zero() && (n.esponente > PotenzaMassima || n.esponente < -PotenzaMassima)) return Ignota();
    return {Esito::Letto, std::move(n)};
}

// What the unit marks leave: the ohm sign and what follows it go, every
// blank, every "%", and "ppm" with what follows it, in this order.
std::string SenzaSimboli(std::string t) {
    t = t.substr(0, t.find('W'));
    std::erase(t, ' ');
    std::erase(t, '%');
    return t.substr(0, t.find("ppm"));
}

// One comma is the point, unless there is a point already; two are nothing.
std::optional<std::string> Virgola(std::string t) {
    const auto n = std::count(t.begin(), t.end(), ',');
    if (n == 0) return t;
    if (n > 1 || t.find('.') != std::string::npos) return std::nullopt;
    // A comma without a digit is no number, where a point alone reads as 0.
    if (std::none_of(t.begin(), t.end(), CifraDecimale)) return std::nullopt;
    std::replace(t.begin(), t.end(), ',', '.');
    return t;
}

Lettura Per(Lettura l, int potenza) {
    if (l.Letto() && !l.numero.Zero()) l.numero.esponente += potenza;
    return l.Letto() ? Sicura(std::move(l.numero)) : l;
}

// "4K7", "+4K7", "R47": digits (and blanks) before the letter, a digit right after
// it; the run of digits after the letter is the fraction, the rest is dropped.
std::optional<Lettura> CodiceLettera(const std::string& v, std::size_t p, int potenza) {
    if (p + 1 >= v.size() || !CifraDecimale(v[p + 1])) return std::nullopt;
    std::string intere;
    std::size_t i = 0;
    while (i < p && v[i] == ' ') ++i;
    if (i < p && v[i] == '+') ++i;
    for (; i < p; ++i) {
        if (CifraDecimale(v[i])) {
            intere += v[i];
        } else if (v[i] != ' ') {
            return std::nullopt;
        }
    }
    std::string numero = intere + ".";
    for (std::size_t j = p + 1; j < v.size() && CifraDecimale(v[j]); ++j) numero += v[j];
    return Per(LeggiDecimale(numero), potenza);
}

// "470R": whole ohms, the R alone up to the ohm sign.
Lettura OhmConR(const std::string& v, std::size_t r) {
    const std::string prima = v.substr(0, r);
    const bool soloCifre = std::all_of(prima.begin(), prima.end(), [](char c) { return CifraDecimale(c) || c == ' '; });
    if (!soloCifre || std::none_of(prima.begin(), prima.end(), CifraDecimale)) return Illeggibile();
    const std::string dopo = v.substr(r + 1, v.find('W', r + 1) - r - 1);
    if (dopo.find_first_not_of(' ') != std::string::npos) return Illeggibile();
    return LeggiDecimale(SenzaSimboli(prima));
}

}  // namespace

Numero Numero::Di(unsigned long long mantissa, int potenza) {
    Numero n;
    std::string c = std::to_string(mantissa);
    if (mantissa == 0) return n;
    n.esponente = static_cast<int>(c.size()) - 1 + potenza;
    while (c.back() == '0') c.pop_back();
    n.cifre = c;
    return n;
}

int Confronta(const Numero& a, const Numero& b) {
    const auto segno = [](const Numero& n) { return n.Zero() ? 0 : n.negativo ? -1 : 1; };
    if (segno(a) != segno(b)) return segno(a) < segno(b) ? -1 : 1;
    if (segno(a) == 0) return 0;
    int r = 0;
    if (a.esponente != b.esponente) {
        r = a.esponente < b.esponente ? -1 : 1;
    } else {
        const std::size_t n = std::max(a.cifre.size(), b.cifre.size());
        for (std::size_t i = 0; i < n && r == 0; ++i) {
            const char x = i < a.cifre.size() ? a.cifre[i] : '0';
            const char y = i < b.cifre.size() ? b.cifre[i] : '0';
            if (x != y) r = x < y ? -1 : 1;
        }
    }
    return segno(a) < 0 ? -r : r;
}

std::string Scrivi(const Numero& n) {
    if (n.Zero()) return "0";
    std::string r = n.negativo ? "-" : "";
    r += n.cifre.substr(0, 1);
    if (n.cifre.size() > 1) r += "." + n.cifre.substr(1);
    return r + "e" + std::to_string(n.esponente);
}

Lettura LeggiDecimale(std::string_view t) {
    std::size_t i = 0;
    Numero n;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) n.negativo = t[i++] == '-';
    std::string mantissa;
    int intere = 0;
    bool punto = false;
    for (; i < t.size(); ++i) {
        if (CifraDecimale(t[i])) {
            mantissa += t[i];
            if (!punto) ++intere;
        } else if (t[i] == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
    }
    if (mantissa.empty() && !punto) return Illeggibile();
    long esponente = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool meno = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) meno = t[i++] == '-';
        const std::size_t inizio = i;
        for (; i < t.size() && CifraDecimale(t[i]); ++i) {
            if (esponente < 100000) esponente = esponente * 10 + (t[i] - '0');
        }
        if (i == inizio) return Illeggibile();
        if (meno) esponente = -esponente;
    }
    if (i != t.size()) return Illeggibile();
    const auto primo = mantissa.find_first_not_of('0');
    if (primo == std::string::npos) return {Esito::Letto, {}};  // zero, whatever its sign
    n.cifre = mantissa.substr(primo, mantissa.find_last_not_of('0') + 1 - primo);
    const long e = intere - 1 - static_cast<long>(primo) + esponente;
    if (e > PotenzaMassima || e < -PotenzaMassima) return Ignota();
    n.esponente = static_cast<int>(e);
    return Sicura(std::move(n));
}

Lettura LeggiResistenza(std::string testo) {
    const auto v = Virgola(std::move(testo));
    if (!v) return Illeggibile();
    // The prefixes by precedence, not by place; an R only before the ohm sign.
    std::size_t p = std::string::npos;
    int potenza = 0;
    for (const auto& [lettera, pot] : {std::pair{'K', 3}, std::pair{'M', 6}, std::pair{'G', 9}}) {
        p = v->find(lettera);
        if (p != std::string::npos) {
            potenza = pot;
            break;
        }
    }
    const bool prefisso = p != std::string::npos;
    if (!prefisso) {
        const auto r = v->find('R');
        if (r < v->find('W')) p = r;
    }
    if (p == std::string::npos) return LeggiDecimale(SenzaSimboli(*v));
    if (auto codice = CodiceLettera(*v, p, potenza)) return *codice;
    if (!prefisso) return OhmConR(*v, p);
    return Per(LeggiDecimale(SenzaSimboli(v->substr(0, p))), potenza);
}

Lettura LeggiTolleranza(std::string testo) {
    const auto t = Virgola(SenzaSimboli(std::move(testo)));
    if (!t) return {Esito::Letto, {}};
    if (t->empty()) return {Esito::Letto, Numero::Di(20, 0)};
    Lettura l = LeggiDecimale(*t);
    if (l.esito == Esito::Illeggibile) return {Esito::Letto, {}};
    return l;
}

int IndiceTolleranza(const Numero& n) {
    for (std::size_t i = 0; i < Tolleranze.size(); ++i) {
        if (Numero::Di(static_cast<unsigned>(Tolleranze[i].centesimi), -2) == n) return static_cast<int>(i);
    }
    return -1;
}

int LeggiCoefficiente(std::string testo) {
    const std::string c = SenzaSimboli(std::move(testo));
    if (c.empty()) return -1;
    std::size_t i = 0;
    bool meno = false;
    if (c[0] == '+' || c[0] == '-') meno = c[i++] == '-';
    if (i == c.size() || !std::all_of(c.begin() + static_cast<std::ptrdiff_t>(i), c.end(), CifraDecimale)) return 0;
    long n = 0;
    for (; i < c.size(); ++i) {
        n = n * 10 + (c[i] - '0');
        if (n > 40000) return 0;  // beyond 16 bits
    }
    if (meno) n = -n;
    if (n > 32767 || n < -32768) return 0;
    return static_cast<int>(n);
}

int IndiceCoefficiente(int ppm) {
    for (std::size_t i = 0; i < Coefficienti.size(); ++i) {
        if (Coefficienti[i].ppm == ppm) return static_cast<int>(i);
    }
    return ppm == -1 ? -1 : -2;
}

}  // namespace tarvelo::test::oracolo
