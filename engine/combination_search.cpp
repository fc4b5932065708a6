// SPDX-License-Identifier: GPL-2.0-or-later
// The search for the networks of standard parts nearest to a target.
//
// With n parts, every network is found as one part or one pair of parts
// joined to a partner looked up in a sorted list:
//   two parts    a o b            partner b among the n parts
//   three parts  a o (b o c)      for each pair (b, c), partner a among the parts
//   four parts   (a o b) o (c o d)   for each pair, partner among the n^2 pairs
//                a o (b o (c o d))   for each two parts (a, b), partner among the pairs
// The pairs are sorted once by a radix sort of their values, and a partner is
// found through an index of buckets on the value's leading bits, so the search
// grows as n^2 log n for three parts and as n^2 log n for four (n^2 lookups,
// each a logarithmic search in a bucket), never as n^4. From the place where
// the exact partner would be, the neighbours are tried outwards on both sides
// while they can still enter the list of the best: the network's value grows
// with its partner's, so past the first one that cannot, none can.
//
// Exactness: the search computes in long double, whose 64-bit mantissa makes
// a network's value good to a few units in 10^19, and rejects a network only
// when it lies farther from the target than the worst kept by more than 10^-15
// of the distances involved, a margin far wider than any rounding. Every
// network that is kept, and every network that comes within that margin, is
// ranked on its exact value: a fraction of natural numbers of any size built
// from the table entries times powers of ten. So two networks of different
// values are never ranked wrongly, and an exact hit is one.
#include "combination_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace tarvelo {

namespace {

constexpr long double Margine = 1e-15L;
constexpr double MargineDoppio = 1e-12;
constexpr long double Infinito = std::numeric_limits<long double>::infinity();

// A network of two parts among the sorted pairs: the key is its value's bits,
// which order positive doubles as their values.
struct Coppia {
    std::uint64_t chiave;
    std::uint32_t codice;  // first part, second part, link
};

constexpr std::uint32_t Codice(std::size_t i, std::size_t j, Legame l) {
    return static_cast<std::uint32_t>(i | (j << 12U) | (static_cast<std::size_t>(l) << 24U));
}
constexpr std::uint16_t Prima(std::uint32_t c) {
    return static_cast<std::uint16_t>(c & 0xFFFU);
}
constexpr std::uint16_t Seconda(std::uint32_t c) {
    return static_cast<std::uint16_t>((c >> 12U) & 0xFFFU);
}
constexpr Legame LegameDi(std::uint32_t c) {
    return static_cast<Legame>(c >> 24U);
}

constexpr double InfinitoDoppio = std::numeric_limits<double>::infinity();

double ParalleloDoppio(double a, double b) {
    return a * b / (a + b);
}
double Lega(Legame l, double a, double b) {
    return l == Legame::Serie ? a + b : ParalleloDoppio(a, b);
}

// The partner that joined in parallel with x gives t: none (infinite) for x <= t.
double PartnerParallelo(double x, double t) {
    return x > t ? x * t / (x - t) : InfinitoDoppio;
}

// Every pair of parts i <= j, in series and in parallel, sorted by value:
// dealt into buckets of 1/4096 of an octave each by the leading bits of the
// value, each bucket then sorted on its own. The buckets also tell where a
// value would stand.
class ListaCoppie {
public:
    ListaCoppie() = default;
    explicit ListaCoppie(std::span<const double> p) {
        const std::size_t n = p.size();
        if (n == 0) return;
        primo_ = Secchio(ParalleloDoppio(p.front(), p.front()));
        const std::uint64_t ultimo = Secchio(p.back() + p.back());
        inizio_.assign(ultimo - primo_ + 2, 0);
        // Twice over the pairs: to count each bucket, then to fill it.
        const auto ogni = [&p, n](auto&& fai) {
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t j = i; j < n; ++j) {
                    fai(p[i] + p[j], Codice(i, j, Legame::Serie));
                    fai(ParalleloDoppio(p[i], p[j]), Codice(i, j, Legame::Parallelo));
                }
            }
        };
        ogni([this](double v, std::uint32_t) { ++inizio_[Secchio(v) - primo_ + 1]; });
        for (std::size_t k = 1; k < inizio_.size(); ++k) inizio_[k] += inizio_[k - 1];
        c_.resize(inizio_.back());
        std::vector<std::uint32_t> posto(inizio_.begin(), inizio_.end() - 1);
        ogni([this, &posto](double v, std::uint32_t codice) {
            c_[posto[Secchio(v) - primo_]++] = {std::bit_cast<std::uint64_t>(v), codice};
        });
        // A bucket holds a few pairs: sorted by insertion, equal values in
        // the order they were made in.
        for (std::size_t k = 0; k + 1 < inizio_.size(); ++k) {
            const auto da = c_.begin() + inizio_[k];
            const auto a = c_.begin() + inizio_[k + 1];
            for (auto i = da; i != a; ++i) {
                const Coppia c = *i;
                auto j = i;
                for (; j != da && (j - 1)->chiave > c.chiave; --j) *j = *(j - 1);
                *j = c;
            }
        }
    }

    [[nodiscard]] std::size_t size() const { return c_.size(); }
    [[nodiscard]] double Valore(std::size_t k) const { return std::bit_cast<double>(c_[k].chiave); }
    [[nodiscard]] std::uint32_t CodiceDi(std::size_t k) const { return c_[k].codice; }

    // Where a value would stand: the first place whose value is not below it.
    [[nodiscard]] std::size_t Posizione(double x) const {
        if (c_.empty() || !(x > Valore(0))) return 0;
        if (!(x <= Valore(c_.size() - 1))) return c_.size();
        const std::size_t s = Secchio(x) - primo_;
        const auto da = c_.begin() + inizio_[s];
        const auto a = c_.begin() + inizio_[s + 1];
        const auto trovato =
            std::lower_bound(da, a, x, [](const Coppia& c, double v) { return std::bit_cast<double>(c.chiave) < v; });
        return static_cast<std::size_t>(trovato - c_.begin());
    }

private:
    static std::uint64_t Secchio(double v) { return std::bit_cast<std::uint64_t>(v) >> 40U; }

    std::vector<Coppia> c_;
    std::uint64_t primo_ = 0;
    std::vector<std::uint32_t> inizio_;  // first place of each bucket, then the end
};

// The best networks so far, ranked exactly, and the test that rejects the
// others on their approximate values.
class Classifica {
public:
    explicit Classifica(const ParametriRicerca& p) : p_(p), t_(static_cast<double>(p.t)) {}

    // Whether a network lying d from the target surely stays out; it also
    // does for every d larger.
    [[nodiscard]] bool Esclusa(long double d) const { return d - Margine * (d + p_.t) > limite_; }

    // The same on a value in double precision, with a margin that covers its
    // rounding many times over: for the screening of the many.
    [[nodiscard]] bool Lontana(double d) const { return d - MargineDoppio * (d + t_) > limiteDoppio_; }

    void Proponi(const Rete& r) {
        const long double v = Componi<long double>(
            r, ValoriParti(r, p_.parti), [](long double a, long double b) { return InSerie(a, b); },
            [](long double a, long double b) { return InParallelo(a, b); });
        const long double d = std::fabs(v - p_.t);
        if (Esclusa(d)) return;
        const int parti = NumeroParti(r);
        const auto ordinate = Ordinate(r);
        // Behind ten exact hits only an exact hit of fewer parts, or of as
        // many but smaller, can enter.
        if (esatteTutte_ && std::pair(parti, ordinate) > std::pair(voci_.back().parti, voci_.back().ordinate)) return;
        Candidato c{r, v, d, Esatto(r), parti, ordinate, ScriviRete(r, p_.parti, p_.testi).testo};
        auto posto = voci_.begin();
        for (; posto != voci_.end(); ++posto) {
            if (posto->formula == c.formula) return;
            if (Precede(c, *posto)) break;
        }
        voci_.insert(posto, std::move(c));
        if (voci_.size() > p_.quante) voci_.pop_back();
        if (voci_.size() == p_.quante) {
            limite_ = voci_.back().distanza + Margine * (voci_.back().distanza + p_.t);
            limiteDoppio_ = static_cast<double>(limite_);
            esatteTutte_ = Confronta(voci_.back().esatto, p_.obiettivo) == 0;
        }
    }

    // Partners at places [inizio, fine) of an ascending list, the network's
    // value growing with its partner's: from place pos outwards, while they
    // may still enter. Any pos is right; the nearer the exact one, the fewer
    // are tried.
    template <class Valore, class ReteDi>
    void Esplora(std::size_t pos, std::size_t inizio, std::size_t fine, Valore valore, ReteDi rete) {
        pos = std::clamp(pos, inizio, fine);
        for (std::size_t k = pos; k < fine; ++k) {
            const double d = valore(k) - t_;
            if (Lontana(std::fabs(d))) {
                if (d > 0) break;
                continue;
            }
            Proponi(rete(k));
        }
        for (std::size_t k = pos; k-- > inizio;) {
            const double d = t_ - valore(k);
            if (Lontana(std::fabs(d))) {
                if (d > 0) break;
                continue;
            }
            Proponi(rete(k));
        }
    }

    std::vector<Candidato> Voci() && { return std::move(voci_); }

private:
    [[nodiscard]] bool Precede(const Candidato& a, const Candidato& b) const {
        // Apart by far more than any rounding: the approximate distances tell.
        const long double scarto = Margine * (a.distanza + b.distanza + p_.t);
        if (a.distanza < b.distanza - scarto) return true;
        if (b.distanza < a.distanza - scarto) return false;
        if (const auto c = ConfrontaDistanza(a.esatto, b.esatto, p_.obiettivo); c != 0) return c < 0;
        if (a.parti != b.parti) return a.parti < b.parti;
        if (a.ordinate != b.ordinate) return a.ordinate < b.ordinate;
        if (const auto c = Confronta(a.esatto, b.esatto); c != 0) return c < 0;
        return a.formula < b.formula;
    }

    [[nodiscard]] Frazione Esatto(const Rete& r) const {
        return Componi<Frazione>(
            r, ValoriParti(r, p_.esatte), [](const Frazione& a, const Frazione& b) { return InSerie(a, b); },
            [](const Frazione& a, const Frazione& b) { return InParallelo(a, b); });
    }

    // The places of the parts, largest first.
    static std::array<std::uint16_t, 4> Ordinate(const Rete& r) {
        // The places left free stay 0 and sort last; only networks of as many parts are compared.
        std::array<std::uint16_t, 4> o{};
        std::copy_n(r.parti.begin(), NumeroParti(r), o.begin());
        std::sort(o.begin(), o.end(), std::greater<>());
        return o;
    }

    const ParametriRicerca& p_;
    double t_;
    bool esatteTutte_ = false;
    std::vector<Candidato> voci_;
    long double limite_ = Infinito;
    double limiteDoppio_ = std::numeric_limits<double>::infinity();
};

class Ricerca {
public:
    explicit Ricerca(const ParametriRicerca& p)
        : p_(p), P(p.parti.begin(), p.parti.end()), n(P.size()), t_(static_cast<double>(p.t)), classifica_(p) {}

    EsitoRicerca Esegui() && {
        EsitoRicerca e;
        e.annullata = !(Una() && Due() && Tre() && Quattro());
        e.migliori = std::move(classifica_).Voci();
        return e;
    }

private:
    static std::uint16_t U16(std::size_t k) { return static_cast<std::uint16_t>(k); }

    [[nodiscard]] bool Annullata() const { return p_.annulla && p_.annulla->load(std::memory_order_relaxed); }

    [[nodiscard]] std::size_t Posizione(double x) const {
        return static_cast<std::size_t>(std::lower_bound(P.begin(), P.end(), x) - P.begin());
    }

    // The partner that joined with x by link l gives t.
    [[nodiscard]] double Partner(Legame l, double x) const {
        return l == Legame::Serie ? t_ - x : PartnerParallelo(x, t_);
    }

    // Whether every network whose value lies beyond x (above for series,
    // below for parallel, as joining x by l makes it) surely stays out.
    [[nodiscard]] bool Oltre(Legame l, double x) const {
        return l == Legame::Serie ? x > t_ && classifica_.Lontana(x - t_) : x < t_ && classifica_.Lontana(t_ - x);
    }

    bool Una() {
        classifica_.Esplora(
            Posizione(t_), 0, n, [this](std::size_t k) { return P[k]; },
            [](std::size_t k) {
                return Rete{Forma::Uno, {}, {U16(k)}};
            });
        return !Annullata();
    }

    bool Due() {
        if (p_.maxParti < 2) return true;
        for (std::size_t i = 0; i < n; ++i) {
            const double a = P[i];
            for (const Legame l : {Legame::Serie, Legame::Parallelo}) {
                classifica_.Esplora(
                    Posizione(Partner(l, a)), i, n, [&](std::size_t k) { return Lega(l, a, P[k]); },
                    [&](std::size_t k) {
                        return Rete{Forma::Due, {l}, {U16(i), U16(k)}};
                    });
            }
        }
        return !Annullata();
    }

    // a o (b o c): for each b, c grows, so does b o c, and the partner a it
    // needs falls; its place in the list only moves down.
    bool Tre() {
        if (p_.maxParti < 3) return true;
        for (std::size_t i = 0; i < n; ++i) {
            if (Annullata()) return false;
            // Places by interno then l; a link in series above t stays above it as c grows.
            std::array<std::size_t, 4> posto{n, n, n, n};
            std::array<bool, 4> finito{};
            for (std::size_t j = i; j < n; ++j) {
                for (const Legame interno : {Legame::Serie, Legame::Parallelo}) {
                    const double x = Lega(interno, P[i], P[j]);
                    for (const Legame l : {Legame::Serie, Legame::Parallelo}) {
                        const std::size_t q = 2 * static_cast<std::size_t>(interno) + static_cast<std::size_t>(l);
                        if (finito[q]) continue;
                        std::size_t& pos = posto[q];
                        const double partner = Partner(l, x);
                        while (pos > 0 && P[pos - 1] >= partner) --pos;
                        if (Oltre(l, x)) {
                            finito[q] = l == Legame::Serie;
                            continue;
                        }
                        // Three parts of one link: the smallest is a.
                        classifica_.Esplora(
                            pos, 0, l == interno ? i + 1 : n, [&](std::size_t k) { return Lega(l, P[k], x); },
                            [&](std::size_t k) {
                                return Rete{Forma::Tre, {l, interno}, {U16(k), U16(i), U16(j)}};
                            });
                    }
                }
            }
        }
        return true;
    }

    [[nodiscard]] double ValoreCoppia(std::size_t k) const { return coppie_.Valore(k); }

    bool Quattro() {
        if (p_.maxParti < 4) return true;
        coppie_ = ListaCoppie(P);
        if (Annullata()) return false;
        return Coppie() && Catene();
    }

    // (a o1 b) o0 (c o2 d), the second pair never before the first. As the
    // first grows, the partner it needs falls: its place only moves down.
    bool Coppie() {
        const std::size_t m = coppie_.size();
        std::array<std::size_t, 2> posto{m, m};
        for (std::size_t x = 0; x < m; ++x) {
            if (x % 4096 == 0 && Annullata()) return false;
            const double X = ValoreCoppia(x);
            const std::uint32_t cx = coppie_.CodiceDi(x);
            for (const Legame l : {Legame::Serie, Legame::Parallelo}) {
                std::size_t& pos = posto[static_cast<std::size_t>(l)];
                const double partner = Partner(l, X);
                while (pos > 0 && ValoreCoppia(pos - 1) >= partner) --pos;
                // Joined to a pair of at least its value, X gives at least 2X in
                // series, and at least X/2 and at most X in parallel.
                if (l == Legame::Serie && Oltre(l, 2 * X)) continue;
                if (l == Legame::Parallelo && (Oltre(l, X) || Oltre(Legame::Serie, X / 2))) continue;
                classifica_.Esplora(
                    pos, x, m, [&](std::size_t k) { return Lega(l, X, ValoreCoppia(k)); },
                    [&](std::size_t k) {
                        const std::uint32_t ck = coppie_.CodiceDi(k);
                        return Rete{Forma::Coppie,
                                    {l, LegameDi(cx), LegameDi(ck)},
                                    {Prima(cx), Seconda(cx), Prima(ck), Seconda(ck)}};
                    });
            }
        }
        return true;
    }

    // a o0 (b o1 (c o2 d)) with o1 the other link than o0.
    bool Catene() {
        const std::size_t m = coppie_.size();
        const auto rete = [this](Legame l, std::size_t ia, std::size_t ib, std::size_t k) {
            const std::uint32_t ck = coppie_.CodiceDi(k);
            const Legame altro = l == Legame::Serie ? Legame::Parallelo : Legame::Serie;
            return Rete{Forma::Catena, {l, altro, LegameDi(ck)}, {U16(ia), U16(ib), Prima(ck), Seconda(ck)}};
        };
        for (std::size_t ia = 0; ia < n; ++ia) {
            if (Annullata()) return false;
            const double a = P[ia];
            // a + (b ∥ X): above a, below a + b.
            if (!Oltre(Legame::Serie, a)) {
                const double r = t_ - a;
                for (std::size_t ib = 0; ib < n; ++ib) {
                    const double b = P[ib];
                    if (Oltre(Legame::Parallelo, a + b)) continue;
                    const double x = r <= 0 ? 0 : (b <= r ? InfinitoDoppio : r * b / (b - r));
                    classifica_.Esplora(
                        coppie_.Posizione(x), 0, m,
                        [&](std::size_t k) { return a + ParalleloDoppio(b, ValoreCoppia(k)); },
                        [&](std::size_t k) { return rete(Legame::Serie, ia, ib, k); });
                }
            }
            // a ∥ (b + X): below a, above a ∥ b, which grows with b.
            if (!Oltre(Legame::Parallelo, a)) {
                const double R = PartnerParallelo(a, t_);
                for (std::size_t ib = 0; ib < n; ++ib) {
                    const double b = P[ib];
                    if (Oltre(Legame::Serie, ParalleloDoppio(a, b))) break;
                    classifica_.Esplora(
                        coppie_.Posizione(R - b), 0, m,
                        [&](std::size_t k) { return ParalleloDoppio(a, b + ValoreCoppia(k)); },
                        [&](std::size_t k) { return rete(Legame::Parallelo, ia, ib, k); });
                }
            }
        }
        return true;
    }

    const ParametriRicerca& p_;
    std::vector<double> P;  // the parts in double precision, for the screening
    std::size_t n;
    double t_;
    Classifica classifica_;
    ListaCoppie coppie_;
};

}  // namespace

EsitoRicerca CercaReti(const ParametriRicerca& p) {
    return Ricerca(p).Esegui();
}

}  // namespace tarvelo
