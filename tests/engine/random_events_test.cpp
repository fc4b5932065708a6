// SPDX-License-Identifier: GPL-2.0-or-later
// A long run of random presses, clicks and texts: indexes stay in range and the
// looks agree with the state after every event.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "events.h"
#include "invariants.h"
#include "known_texts.h"
#include "numeric_checks.h"
#include "tool_checks.h"

namespace tarvelo::test {
namespace {

// Mixes plain numbers, canonical texts, letter codes, unreadable texts and values around both ends
// of the range, since purely random characters would seldom form these.
const std::vector<std::string> Valori{"",      "abc",  "0",   "-47",  "4700", "0.47",    "1E300", "9E999", "15K",
                                      "0.33M", "2.2G", "99G", "1M2K", ".",    "4K7",     "0.099", "90G",   " 47 KW",
                                      "1.0 W", "0.01", "5",   "999G", "1e-3", "4.75 KW", "0.5",   "1.02"};
// Besides texts of the table there are numbers it does not hold, such as 3 and 1.5, and some that
// are no number at all.
const std::vector<std::string> Tolleranze{"",  "5%",  "10",  "1%", "0.05%", "3",     "20%", "50",
                                          "2", "abc", "0.5", "-5", "1.5",   "9E999", "%"};
const std::vector<std::string> Coefficienti{"", "50", "200ppm", "30", "-1", "1ppm", "40000", "ppm", "x"};

class Generatore {
public:
    explicit Generatore(std::uint32_t seme) : rng_(seme) {}

    Evento Prossimo() {
        // Counts the event types from the last one, so Invio must stay last in TipoEvento or the
        // types after it would never be drawn.
        constexpr int Tipi = static_cast<int>(TipoEvento::Invio) + 1;
        auto tipo = static_cast<TipoEvento>(Fino(Tipi + 3));  // presses a little more often
        // The three draws past the last type become band presses, which gives Banda four chances
        // where each other type has one.
        if (static_cast<int>(tipo) >= Tipi) tipo = TipoEvento::Banda;
        switch (tipo) {
            case TipoEvento::TestoValue: {
                // Half of the value texts come with no known reading. The other half are made from
                // a number, and their reading travels with the event so that the checks can use
                // it.
                if (Fino(2) != 0) return {tipo, Testo(Valori)};
                TestoNoto t = ValoreNoto(static_cast<std::uint16_t>(Fino(65536)), static_cast<std::uint8_t>(Fino(256)));
                return {tipo, std::move(t.testo), {}, {}, {}, t.lettura};
            }
            case TipoEvento::TestoToll:
                return {tipo, Fino(2) != 0 ? Testo(Tolleranze) : TollNota(static_cast<std::uint8_t>(Fino(256)))};
            case TipoEvento::TestoCoeffT: return {tipo, Testo(Coefficienti)};
            case TipoEvento::Banda:
                return {tipo, {}, static_cast<Band>(Fino(NumeroBande)), static_cast<MouseButton>(Fino(3))};
            default: return {tipo, {}};
        }
    }

private:
    // Gives 0 to n - 1; n must be above zero, so a list passed to Testo may not be empty.
    int Fino(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    std::string Testo(const std::vector<std::string>& scelte) {
        // Three texts in four come from the list. The rest are strung together from characters the
        // grammar uses, mostly 0 to 11 long, and one in ten of those has 255 characters, far
        // beyond what can be typed.
        if (Fino(4) != 0) return scelte[static_cast<std::size_t>(Fino(static_cast<int>(scelte.size())))];
        static constexpr std::string_view Caratteri = "0123456789.+-eEKMGW% pm";
        const int lunghezza = Fino(10) == 0 ? 255 : Fino(12);
        std::string t;
        for (int i = 0; i < lunghezza; ++i)
            t += Caratteri[static_cast<std::size_t>(Fino(static_cast<int>(Caratteri.size())))];
        return t;
    }

    std::mt19937 rng_;
};

// The soak under the sanitizers asks for more events through the environment.
std::size_t NumeroEventi() {
    const char* n = std::getenv("TARVELO_EVENTI");
    return n ? std::strtoul(n, nullptr, 10) : 200'000;
}

TEST(RandomEvents, KeepIndexesInRangeAndLooksInStep) {
    Calcolo m;
    // The fixed seed makes the same build repeat the same events, so the number in a failure
    // message is enough to find the event again.
    Generatore g(20261223);
    Invarianti inv;
    ControlliNumerici numeri;
    const std::size_t eventi = NumeroEventi();
    for (std::size_t i = 0; i < eventi; ++i) {
        const Evento e = g.Prossimo();
        // Must come before Applica, as the forecast is worked out from the screen the event starts
        // from.
        numeri.Prima(m, e);
        Applica(m, e);
        std::string errore = inv.Verifica(m);
        // The first error found is kept, so a broken invariant is reported rather than the numeric
        // differences that may follow from it.
        if (errore.empty()) errore = numeri.Dopo(m);
        if (errore.empty() && e.noto && e.noto->Letto()) errore = ControllaSMD(e.noto->numero);
        // Stops at the first error, because later events would start from a state already wrong.
        ASSERT_EQ(errore, "") << "after event " << i;
        m.w.messages.clear();
        m.w.details.clear();
    }
}

TEST(RandomEvents, EventsReadFromTextAsWritten) {
    const std::string testo = "v4700\nt1%\nc50\nB1l6r3mPNDUduSRXEZ";
    const auto eventi = LeggiEventi(testo);
    // A text runs to its newline, while the other events need no separator. B is event 3 by
    // itself, and a digit with a button letter is a press on that band, so "1l" is event 4.
    ASSERT_EQ(eventi.size(), 17u);
    EXPECT_EQ(eventi[0].testo, "4700");
    EXPECT_EQ(eventi[2].tipo, TipoEvento::TestoCoeffT);
    EXPECT_EQ(eventi[4].banda, Band::Banda1);
    EXPECT_EQ(eventi[5].tasto, MouseButton::Right);
    EXPECT_EQ(eventi[6].tasto, MouseButton::Middle);
    EXPECT_EQ(eventi.back().tipo, TipoEvento::Invio);
}

TEST(Invarianti, CatchALookThatDisagreesWithTheState) {
    Calcolo m;
    Invarianti inv;
    // The untouched state has to pass first; otherwise the failures expected below would prove
    // nothing.
    EXPECT_EQ(inv.Verifica(m), "");
    // Paints the band red without changing its index, so only the look is wrong.
    m.w.Look(Band::Banda4).SetColour(0x000000FF);
    EXPECT_NE(inv.Verifica(m), "");
    Motore n;
    // IdxSerie holds an index, so the number of a series, 192, is out of range.
    n.s.IdxSerie = 192;
    EXPECT_NE(inv.Verifica(n), "");
}

TEST(Invarianti, KnowTheCanonicalValueText) {
    // Two digits before a prefix take one leading blank, so " 47 KW" is canonical, while "47 KW"
    // and a text with two blanks are not. The empty text counts as canonical too.
    for (const char* buono : {"", "0.47 W", "4.7 KW", " 47 KW", "470 KW", "4.75 MW", "1000 W", "97.6 GW"}) {
        EXPECT_TRUE(TestoValoreCanonico(buono)) << buono;
    }
    for (const char* cattivo : {"47 KW", "4.7KW", "4.7 kW", "4.7 K", ".5 W", "4. W", "1e3 W", "  47 W", "4.7 KWW"}) {
        EXPECT_FALSE(TestoValoreCanonico(cattivo)) << cattivo;
    }
}

}  // namespace
}  // namespace tarvelo::test
