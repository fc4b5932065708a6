// SPDX-License-Identifier: GPL-2.0-or-later
// A recording stand-in for the main window: band looks, edit texts, messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "band_look.h"
#include "band_state.h"
#include "calcolatrice.h"
#include "window_ops.h"

namespace tarvelo::test {

// One operation the engine called, with what it was called with.
struct Chiamata {
    enum class Tipo : std::uint8_t { SetBandColour, SetBandPresent, SetBandAbsent, SetBandOutline, SetEditText, ShowError };
    Tipo tipo;
    Band banda = Band::Banda1;      // the band operations
    Edit edit = Edit::Value;        // SetEditText
    std::uint32_t colore = 0;       // SetBandColour
    bool dotted = false;            // SetBandOutline
    std::string testo;              // SetEditText, ShowError
    std::string dettaglio;          // ShowError
    friend bool operator==(const Chiamata&, const Chiamata&) = default;
};

// "SetBandColour Banda5 oro", "SetEditText Toll \"10%\"", "ShowError \"...\" \"...\"".
std::string Stampa(const Chiamata& c);

// Holds what the user would see: six band looks, three texts, and every
// message shown, in order. Starts as the main window opens.
class FakeWindow : public WindowOps {
public:
    std::array<BandLook, NumeroBande> looks = AspettiIniziali;
    std::array<std::string, NumeroEdit> texts{"1.0 W", "20%", ""};
    std::vector<std::string> messages;
    std::vector<std::string> details;  // the line under each message
    std::vector<Chiamata> calls;  // every operation, for tests of their order

    void SetBandColour(Band b, std::uint32_t colour) override;
    void SetBandPresent(Band b) override;
    void SetBandAbsent(Band b) override;
    void SetBandOutline(Band b, bool dotted) override;
    [[nodiscard]] std::string GetEditText(Edit e) const override;
    void SetEditText(Edit e, std::string_view text) override;
    void ShowError(std::string_view message, std::string_view detail) override;

    BandLook& Look(Band b) { return looks[static_cast<std::size_t>(Indice(b))]; }
    std::string& Text(Edit e) { return texts[static_cast<std::size_t>(Indice(e))]; }
    // The calls as Stampa writes them.
    [[nodiscard]] std::vector<std::string> Stampate() const;
};

// The six bands as a user would name them: a colour name for a present band,
// "-" for an absent one, "~name" for a solid fill inside a dotted outline,
// "?name" for a clear fill without outline. Colours without a name in hex.
std::string Descrivi(const std::array<BandLook, NumeroBande>& looks);
std::string NomeColore(std::uint32_t colour);
// IdxBanda1..IdxBanda6, for example "4 7 0 1 3 -1".
std::string Indici(const BandState& s);

// What a user reads off the fake window.
struct Vista {
    FakeWindow w;

    void Scrivi(std::string value, std::string toll, std::string coeff = "") {
        w.Text(Edit::Value) = std::move(value);
        w.Text(Edit::Toll) = std::move(toll);
        w.Text(Edit::CoeffT) = std::move(coeff);
    }
    [[nodiscard]] std::string Bande() const { return Descrivi(w.looks); }
    [[nodiscard]] std::string Valore() const { return w.texts[0]; }
    [[nodiscard]] std::string Toll() const { return w.texts[1]; }
    [[nodiscard]] std::string CoeffT() const { return w.texts[2]; }
};

// One routine under test with a state of the test's own making.
struct Motore : Vista {
    BandState s;
    [[nodiscard]] std::string Indici() const { return test::Indici(s); }
};

// The engine object as the main window owns it, driven by its events.
struct Calcolo : Vista {
    Calcolatrice c{w};
    [[nodiscard]] const BandState& s() const { return c.Stato(); }
    [[nodiscard]] std::string Indici() const { return test::Indici(c.Stato()); }
};

}  // namespace tarvelo::test
