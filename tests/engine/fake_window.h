// SPDX-License-Identifier: GPL-2.0-or-later
// A recording stand-in for the main window: band looks, edit texts, messages.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "band_look.h"
#include "band_state.h"
#include "window_ops.h"

namespace tarvelo::test {

// Holds what the user would see: six band looks, three texts, and every
// message shown, in order. Starts as the main window opens.
class FakeWindow : public WindowOps {
public:
    std::array<BandLook, NumeroBande> looks = AspettiIniziali;
    std::array<std::string, NumeroEdit> texts{"1.0 W", "20%", ""};
    std::vector<std::string> messages;
    std::vector<std::string> calls;  // every operation, for tests of their order

    void SetBandColour(Band b, std::uint32_t colour) override;
    void SetBandPresent(Band b) override;
    void SetBandAbsent(Band b) override;
    void SetBandOutline(Band b, bool dotted) override;
    [[nodiscard]] std::string GetEditText(Edit e) const override;
    void SetEditText(Edit e, std::string_view text) override;
    void ShowError(std::string_view message) override;

    BandLook& Look(Band b) { return looks[static_cast<std::size_t>(Indice(b))]; }
    std::string& Text(Edit e) { return texts[static_cast<std::size_t>(Indice(e))]; }
};

// The six bands as a user would name them: a colour name for a present band,
// "-" for an absent one, "~name" for a solid fill inside a dotted outline,
// "?name" for a clear fill without outline. Colours without a name in hex.
std::string Descrivi(const std::array<BandLook, NumeroBande>& looks);
std::string NomeColore(std::uint32_t colour);

// The engine with its window, as the main window owns them.
struct Motore {
    BandState s;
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
    // IdxBanda1..IdxBanda6, for example "4 7 0 1 3 -1".
    [[nodiscard]] std::string Indici() const;
};

}  // namespace tarvelo::test
