// SPDX-License-Identifier: GPL-2.0-or-later
// A recording stand-in for the main window: band looks, edit texts, messages.
#include "fake_window.h"

#include <cstdio>
#include <utility>

namespace tarvelo::test {

namespace {

constexpr std::array<std::string_view, NumeroBande> NomiBande{"Banda1", "Banda2", "Banda3",
                                                              "Banda4", "Banda5", "Banda6"};
constexpr std::array<std::string_view, NumeroEdit> NomiEdit{"Value", "Toll", "CoeffT"};

std::string Nome(Band b) { return std::string(NomiBande[static_cast<std::size_t>(Indice(b))]); }

constexpr std::array<std::pair<std::uint32_t, std::string_view>, 14> Nomi{{
    {0x00000000, "nero"},   {0x00000080, "marrone"}, {0x000000FF, "rosso"},   {0x000099FF, "arancione"},
    {0x0000FFFF, "giallo"}, {0x00008000, "verde"},   {0x00FF0000, "blu"},     {0x00800080, "viola"},
    {0x00808080, "grigio"}, {0x00FFFFFF, "bianco"},  {0x00D4D4D4, "argento"}, {0x0000CCFF, "oro"},
    {0x00C7E4DF, "corpo"},  {0x00404080, "scuro"},
}};

}  // namespace

std::string NomeColore(std::uint32_t colour) {
    for (const auto& [c, n] : Nomi) {
        if (c == colour) return std::string(n);
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", colour);
    return buf;
}

std::string Descrivi(const std::array<BandLook, NumeroBande>& looks) {
    std::string r;
    for (const auto& l : looks) {
        if (!r.empty()) r += ' ';
        if (l == BandLook::Absent()) {
            r += '-';
        } else {
            if (l.dotted && l.solid) r += '~';
            if (!l.solid) r += l.dotted ? "-" : "?";
            r += NomeColore(l.fill);
        }
    }
    return r;
}

std::string Motore::Indici() const {
    std::string r;
    for (const int x : {s.IdxBanda1, s.IdxBanda2, s.IdxBanda3, s.IdxBanda4, s.IdxBanda5, s.IdxBanda6}) {
        if (!r.empty()) r += ' ';
        r += std::to_string(x);
    }
    return r;
}

void FakeWindow::SetBandColour(Band b, std::uint32_t colour) {
    Look(b).SetColour(colour);
    calls.push_back("SetBandColour " + Nome(b) + " " + NomeColore(colour));
}

void FakeWindow::SetBandPresent(Band b) {
    Look(b).SetPresent();
    calls.push_back("SetBandPresent " + Nome(b));
}

void FakeWindow::SetBandAbsent(Band b) {
    Look(b).SetAbsent();
    calls.push_back("SetBandAbsent " + Nome(b));
}

void FakeWindow::SetBandOutline(Band b, bool dotted) {
    Look(b).SetOutline(dotted);
    calls.push_back("SetBandOutline " + Nome(b) + (dotted ? " dotted" : " none"));
}

std::string FakeWindow::GetEditText(Edit e) const { return texts[static_cast<std::size_t>(Indice(e))]; }

void FakeWindow::SetEditText(Edit e, std::string_view text) {
    Text(e) = std::string(text);
    calls.push_back("SetEditText " + std::string(NomiEdit[static_cast<std::size_t>(Indice(e))]) + " \"" +
                    std::string(text) + "\"");
}

void FakeWindow::ShowError(std::string_view message) {
    messages.emplace_back(message);
    calls.push_back("ShowError \"" + std::string(message) + "\"");
}

}  // namespace tarvelo::test
