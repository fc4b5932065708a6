// SPDX-License-Identifier: GPL-2.0-or-later
// A recording stand-in for the main window: band looks, edit texts, messages.
#include "fake_window.h"

#include <cstdio>
#include <utility>

namespace tarvelo::test {

namespace {

// Each window operation first changes the held look, text or message and then appends a Chiamata
// to calls, so a test can check both the final state and the order that led to it. Reading an edit
// leaves no record. The other functions print looks, indices and calls as short text for
// comparisons and failure messages, taking names from tables that follow the numbering of Indice.
constexpr std::array<std::string_view, NumeroBande> NomiBande{"Banda1", "Banda2", "Banda3",
                                                              "Banda4", "Banda5", "Banda6"};
constexpr std::array<std::string_view, NumeroEdit> NomiEdit{"Value", "Toll", "CoeffT"};

std::string Nome(Band b) { return std::string(NomiBande[static_cast<std::size_t>(Indice(b))]); }

// Red sits in the lowest byte: 0x000000FF is rosso and 0x00FF0000 is blu.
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
    // The hex form takes ten characters and a terminator, so 16 bytes are enough.
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", colour);
    return buf;
}

std::string Descrivi(const std::array<BandLook, NumeroBande>& looks) {
    std::string r;
    for (const auto& l : looks) {
        if (!r.empty()) r += ' ';
        // Absent is compared as a whole look before the flags are read, so a lone "-" means
        // exactly that look.
        if (l == BandLook::Absent()) {
            r += '-';
        } else {
            if (l.dotted && l.solid) r += '~';
            // A dotted, clear look that still differs from Absent() keeps its colour name, as in
            // "-oro".
            if (!l.solid) r += l.dotted ? "-" : "?";
            r += NomeColore(l.fill);
        }
    }
    return r;
}

std::string Indici(const BandState& s) {
    std::string r;
    for (const int x : {s.IdxBanda1, s.IdxBanda2, s.IdxBanda3, s.IdxBanda4, s.IdxBanda5, s.IdxBanda6}) {
        if (!r.empty()) r += ' ';
        r += std::to_string(x);
    }
    return r;
}

std::string Stampa(const Chiamata& c) {
    using T = Chiamata::Tipo;
    switch (c.tipo) {
        case T::SetBandColour: return "SetBandColour " + Nome(c.banda) + " " + NomeColore(c.colore);
        case T::SetBandPresent: return "SetBandPresent " + Nome(c.banda);
        case T::SetBandAbsent: return "SetBandAbsent " + Nome(c.banda);
        case T::SetBandOutline: return "SetBandOutline " + Nome(c.banda) + (c.dotted ? " dotted" : " none");
        case T::SetEditText:
            return "SetEditText " + std::string(NomiEdit[static_cast<std::size_t>(Indice(c.edit))]) + " \"" + c.testo + "\"";
        case T::ShowError: return "ShowError \"" + c.testo + "\" \"" + c.dettaglio + "\"";
    }
    // Reached only with a tipo outside the enum, since every enumerator returns above.
    return {};
}

std::vector<std::string> FakeWindow::Stampate() const {
    std::vector<std::string> r;
    r.reserve(calls.size());
    for (const Chiamata& c : calls) r.push_back(Stampa(c));
    return r;
}

// The record is filled by position, in the field order of Chiamata, so a new or moved field means
// changing every push_back here. Fields the operation does not use get a zero value, which keeps
// equal calls equal under operator==.
void FakeWindow::SetBandColour(Band b, std::uint32_t colour) {
    Look(b).SetColour(colour);
    calls.push_back({Chiamata::Tipo::SetBandColour, b, {}, colour, false, {}, {}});
}

void FakeWindow::SetBandPresent(Band b) {
    Look(b).SetPresent();
    calls.push_back({Chiamata::Tipo::SetBandPresent, b, {}, 0, false, {}, {}});
}

void FakeWindow::SetBandAbsent(Band b) {
    Look(b).SetAbsent();
    calls.push_back({Chiamata::Tipo::SetBandAbsent, b, {}, 0, false, {}, {}});
}

void FakeWindow::SetBandOutline(Band b, bool dotted) {
    Look(b).SetOutline(dotted);
    calls.push_back({Chiamata::Tipo::SetBandOutline, b, {}, 0, dotted, {}, {}});
}

// Indexes texts directly because Text() is not const.
std::string FakeWindow::GetEditText(Edit e) const { return texts[static_cast<std::size_t>(Indice(e))]; }

void FakeWindow::SetEditText(Edit e, std::string_view text) {
    Text(e) = std::string(text);
    calls.push_back({Chiamata::Tipo::SetEditText, {}, e, 0, false, std::string(text), {}});
}

// Both lists grow together, so details[i] belongs to messages[i].
void FakeWindow::ShowError(std::string_view message, std::string_view detail) {
    messages.emplace_back(message);
    details.emplace_back(detail);
    calls.push_back({Chiamata::Tipo::ShowError, {}, {}, 0, false, std::string(message), std::string(detail)});
}

}  // namespace tarvelo::test
