// SPDX-License-Identifier: GPL-2.0-or-later
// The combinations search against a brute force over every network, on small series and ranges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "combinations.h"
#include "formula_check.h"

namespace tarvelo::test {
namespace {

// The series' own values, not the engine's tables.
const std::vector<int> MieE3{100, 220, 470};
const std::vector<int> MieE6{100, 150, 220, 330, 470, 680};
const std::vector<int> MieE12{100, 120, 150, 180, 220, 270, 330, 390, 470, 560, 680, 820};

// The parts from 10^da to 10^a ohm, both ends included.
std::vector<long double> Parti(const std::vector<int>& serie, int da, int a) {
    std::vector<long double> p;
    for (int e = da; e < a; ++e) {
        for (const int m : serie) p.push_back(m * std::pow(10.0L, e - 2));
    }
    p.push_back(std::pow(10.0L, a));
    return p;
}

long double Par(long double x, long double y) {
    return x * y / (x + y);
}

// The values of every network of exactly k parts, built as the definition
// says: a network of k > 1 parts is two networks of i and k - i parts joined
// in series or in parallel.
std::vector<std::vector<long double>> Reti(const std::vector<long double>& parti, int massimo) {
    std::vector<std::vector<long double>> reti(static_cast<std::size_t>(massimo) + 1);
    reti[1] = parti;
    for (int k = 2; k <= massimo; ++k) {
        auto& r = reti[static_cast<std::size_t>(k)];
        for (int i = 1; i <= k / 2; ++i) {
            for (const long double x : reti[static_cast<std::size_t>(i)]) {
                for (const long double y : reti[static_cast<std::size_t>(k - i)]) {
                    r.push_back(x + y);
                    r.push_back(Par(x, y));
                }
            }
        }
    }
    return reti;
}

struct Caso {
    const char* nome;
    const std::vector<int>* serie;
    int serieCombinazioni;
    int da;
    int a;
    int parti;
    int obiettivi;  // random targets tried
};

class ForzaBrutaTest : public testing::TestWithParam<Caso> {};

TEST_P(ForzaBrutaTest, FirstLineIsTheBestOfAllNetworks) {
    const Caso& c = GetParam();
    const auto reti = Reti(Parti(*c.serie, c.da, c.a), c.parti);
    std::mt19937 caso(20240611U);
    std::uniform_real_distribution<double> esponente(c.da - 0.5, c.a + 0.5);
    for (int prova = 0; prova < c.obiettivi; ++prova) {
        // A target of six digits, written as a user would.
        std::array<char, 32> testo{};
        std::snprintf(testo.data(), testo.size(), "%.6g", std::pow(10.0, esponente(caso)));
        const long double t = std::strtold(testo.data(), nullptr);
        long double migliore = INFINITY;
        int partiMigliore = 0;
        for (int k = 1; k <= c.parti; ++k) {
            for (const long double v : reti[static_cast<std::size_t>(k)]) {
                const long double d = std::fabs(v - t);
                if (d < migliore * (1 - 1e-15L)) {
                    migliore = d;
                    partiMigliore = k;
                }
            }
        }
        RichiestaCombinazioni r;
        r.obiettivo = testo.data();
        r.serie = c.serieCombinazioni;
        r.parti = c.parti;
        r.da = std::to_string(std::pow(10.0, c.da));
        r.a = std::to_string(std::pow(10.0, c.a));
        const auto e = CercaCombinazioni(r);
        ASSERT_EQ(e.rifiuto, "") << testo.data();
        ASSERT_EQ(e.migliori.size(), NumeroCombinazioni) << testo.data();
        const Combinazione& prima = e.migliori.front();
        const auto letta = LeggiRiga(TestoCombinazione(prima));
        ASSERT_TRUE(letta) << TestoCombinazione(prima);
        const long double trovata = std::fabs(letta->formula - t);
        EXPECT_NEAR(static_cast<double>(trovata), static_cast<double>(migliore), static_cast<double>(t) * 1e-12)
            << testo.data() << ": " << TestoCombinazione(prima);
        // Of networks as near, the one of fewest parts.
        EXPECT_EQ(prima.parti, partiMigliore) << testo.data() << ": " << TestoCombinazione(prima);
        for (std::size_t i = 1; i < e.migliori.size(); ++i) {
            const auto l = LeggiRiga(TestoCombinazione(e.migliori[i]));
            ASSERT_TRUE(l);
            EXPECT_GE(std::fabs(l->formula - t), trovata * (1 - 1e-12L)) << TestoCombinazione(e.migliori[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Combinazioni, ForzaBrutaTest,
                         testing::Values(Caso{"E3TreDecadiQuattroParti", &MieE3, 0, 1, 4, 4, 60},
                                         Caso{"E6TreDecadiQuattroParti", &MieE6, 1, 2, 5, 4, 20},
                                         Caso{"E12DueDecadiQuattroParti", &MieE12, 2, 2, 4, 4, 8},
                                         Caso{"E12TreDecadiTreParti", &MieE12, 2, 0, 3, 3, 60},
                                         Caso{"E6TreDecadiDueParti", &MieE6, 1, 3, 6, 2, 100}),
                         [](const testing::TestParamInfo<Caso>& riga) { return std::string(riga.param.nome); });

}  // namespace
}  // namespace tarvelo::test
