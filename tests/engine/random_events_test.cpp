// SPDX-License-Identifier: GPL-2.0-or-later
// A long run of random presses, clicks and texts: indexes stay in range and the
// looks agree with the state after every event.
#include <gtest/gtest.h>

#include <random>

#include "band_editing.h"
#include "colour_tables.h"
#include "colours_to_value.h"
#include "fake_window.h"
#include "stepping.h"
#include "value_text.h"
#include "value_to_colours.h"

namespace tarvelo::test {
namespace {

const std::vector<std::string> Valori{"",     "abc", "0",    "-47",  "4700", "0.47",   "1E300", "9E999", "15K",
                                      "0.33M", "2.2G", "99G", "1M2K", ".",    "4K7",    "0.099", "90G",   " 47 KW",
                                      "1.0 W", "0.01", "5",   "999G", "1e-3", "4.75 KW", "0.5",  "1.02"};
const std::vector<std::string> Tolleranze{"",  "5%", "10", "1%", "0.05%", "3",   "20%", "50",
                                          "2", "abc", "0.5", "-5", "1.5",  "9E999", "%"};
const std::vector<std::string> Coefficienti{"", "50", "200ppm", "30", "-1", "1ppm", "40000", "ppm", "x"};

class Generatore {
public:
    explicit Generatore(std::uint32_t seme) : rng_(seme) {}
    int Fino(int n) { return static_cast<int>(rng_() % static_cast<std::uint32_t>(n)); }
    std::string Testo(const std::vector<std::string>& scelte) {
        if (Fino(4) != 0) return scelte[static_cast<std::size_t>(Fino(static_cast<int>(scelte.size())))];
        static constexpr std::string_view Caratteri = "0123456789.+-eEKMGW% pm";
        const int lunghezza = Fino(10) == 0 ? 255 : Fino(12);
        std::string t;
        for (int i = 0; i < lunghezza; ++i) t += Caratteri[static_cast<std::size_t>(Fino(static_cast<int>(Caratteri.size())))];
        return t;
    }

private:
    std::mt19937 rng_;
};

bool InRange(int x, int lo, int hi) { return x >= lo && x <= hi; }

// Empty, or blanks filling a 3-character field, digits with an optional
// fraction, a blank, an optional prefix, and "W".
bool Canonico(std::string_view t) {
    if (t.empty()) return true;
    if (t.size() < 5 || !t.ends_with('W')) return false;
    t.remove_suffix(1);
    if (t.back() == 'K' || t.back() == 'M' || t.back() == 'G') t.remove_suffix(1);
    if (!t.ends_with(' ')) return false;
    t.remove_suffix(1);
    const std::string numero(t);
    if (numero.size() < 3 || numero.find_first_not_of(' ') > 2) return false;
    const auto l = LeggiNumero(numero);
    const auto punto = numero.find('.');
    return l && numero.find_first_of("+-eE") == std::string::npos &&
           (punto == std::string::npos || (punto > 0 && punto + 1 < numero.size() && numero[punto - 1] != ' '));
}

class Controllore {
public:
    explicit Controllore(Motore& m) : m_(m) {}

    // After each event: every index in range, the looks of the bands agreeing
    // with them, and every text the engine wrote in its canonical form.
    void Verifica(std::size_t evento) {
        const BandState& s = m_.s;
        SCOPED_TRACE("event " + std::to_string(evento) + ": " + m_.Indici() + " / " + m_.Bande());
        ASSERT_TRUE(InRange(s.IdxBanda1, 1, 9));
        ASSERT_TRUE(InRange(s.IdxBanda2, 0, 9));
        ASSERT_TRUE(InRange(s.IdxBanda3, 0, 11));
        ASSERT_TRUE(InRange(s.IdxBanda4, 0, 12));
        ASSERT_TRUE(InRange(s.IdxBanda5, 0, 9));
        ASSERT_TRUE(InRange(s.IdxBanda6, -2, 8));
        ASSERT_TRUE(InRange(s.IdxSerie, 0, 191));
        ASSERT_TRUE(InRange(s.IdxToll, 0, 9));
        ASSERT_TRUE(InRange(s.IdxCoeffT, 0, 8));
        if (s.IdxBanda4 < 12) {
            ASSERT_LE(s.IdxBanda3, 9) << "band 3 must be a digit with band 4";
        }

        for (const auto& c : m_.w.calls) Annota(c);
        m_.w.calls.clear();

        const auto& l = m_.w.looks;
        const auto cb = [](int i) { return ColoriBanda[static_cast<std::size_t>(i)]; };
        recolorata_ = recolorata_ || l[0] != AspettiIniziali[0];
        if (recolorata_) {
            ASSERT_EQ(l[0], BandLook::Present(cb(s.IdxBanda1)));
        }
        ASSERT_EQ(l[1], BandLook::Present(cb(s.IdxBanda2)));
        ASSERT_EQ(l[2], BandLook::Present(cb(s.IdxBanda3)));
        ASSERT_EQ(l[3], s.IdxBanda4 == 12 ? BandLook::Absent() : BandLook::Present(cb(s.IdxBanda4)));
        if (!stantia_[4]) {
            if (s.IdxBanda5 <= 7) {
                ASSERT_TRUE(l[4].solid);
                ASSERT_EQ(l[4].fill, ColoriToll[static_cast<std::size_t>(s.IdxBanda5)]);
            } else {
                ASSERT_TRUE(l[4] == BandLook::Absent() || (l[4].dotted && l[4].solid && l[4].fill == ColoreCorpo));
            }
        }
        if (!stantia_[5]) {
            if (InRange(s.IdxBanda6, 0, 7)) {
                ASSERT_EQ(l[5], BandLook::Present(ColoriCoeffT[static_cast<std::size_t>(s.IdxBanda6)]));
            } else {
                ASSERT_EQ(l[5], BandLook::Absent());
            }
        }
    }

private:
    void Annota(const std::string& c) {
        if (c.starts_with("SetEditText Value")) {
            ASSERT_TRUE(Canonico(c.substr(19, c.size() - 20))) << c;
        } else if (c.starts_with("SetEditText Toll")) {
            const auto t = c.substr(18, c.size() - 19);
            ASSERT_TRUE(t.empty() || std::find(TestiToll.begin(), TestiToll.end(), t) != TestiToll.end()) << c;
        } else if (c.starts_with("SetEditText CoeffT")) {
            const auto t = c.substr(20, c.size() - 21);
            ASSERT_TRUE(t.empty() || std::find(TestiCoeffT.begin(), TestiCoeffT.end(), t) != TestiCoeffT.end()) << c;
        } else if (c == "ShowError \"Valore non valido!\"" || c == "ShowError \"Tolleranza non valida!\"") {
            // A refused conversion leaves the lookups' paint on bands 5 and 6.
            stantia_[4] = stantia_[5] = true;
        } else if (c == "SetBandPresent Banda5" || c == "SetBandAbsent Banda5") {
            stantia_[4] = false;
        } else if (c == "SetBandPresent Banda6" || c == "SetBandAbsent Banda6") {
            stantia_[5] = false;
        }
    }

    Motore& m_;
    bool recolorata_ = false;
    std::array<bool, 6> stantia_{};
};

TEST(RandomEvents, KeepIndexesInRangeAndLooksInStep) {
    Motore m;
    Generatore g(20261223);
    Controllore c(m);
    constexpr std::size_t Eventi = 200'000;
    for (std::size_t e = 0; e < Eventi; ++e) {
        switch (g.Fino(16)) {
            case 0: m.w.Text(Edit::Value) = g.Testo(Valori); break;
            case 1: m.w.Text(Edit::Toll) = g.Testo(Tolleranze); break;
            case 2: m.w.Text(Edit::CoeffT) = g.Testo(Coefficienti); break;
            case 3:
            case 4:
            case 5:
                BandaMouseDown(m.s, m.w, static_cast<Band>(g.Fino(6)), static_cast<MouseButton>(g.Fino(3)));
                break;
            case 6: ColoriAValore(m.s, m.w); break;
            case 7: ConvertiValore(m.s, m.w); break;
            case 8: BNextValClick(m.s, m.w); break;
            case 9: BPrevValClick(m.s, m.w); break;
            case 10: g.Fino(2) ? TollDownClick(m.s, m.w) : TollUpClick(m.s, m.w); break;
            case 11: g.Fino(2) ? CTDownClick(m.s, m.w) : CTUpClick(m.s, m.w); break;
            case 12:
                m.s.SoloStandard = !m.s.SoloStandard;
                ConvertiValore(m.s, m.w);
                break;
            case 13: m.s.RicalcoloAuto = !m.s.RicalcoloAuto; break;
            default:  // leaving an edit
                if (m.s.RicalcoloAuto) ConvertiValore(m.s, m.w);
                break;
        }
        c.Verifica(e);
        if (HasFatalFailure()) return;
        m.w.messages.clear();
    }
}

}  // namespace
}  // namespace tarvelo::test
