// SPDX-License-Identifier: GPL-2.0-or-later
// The port through which the engine reaches the main window, and nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvelo {

enum class Band : std::uint8_t { Banda1, Banda2, Banda3, Banda4, Banda5, Banda6 };
enum class Edit : std::uint8_t { Value, Toll, CoeffT };

// Left steps a band forwards, right backwards; middle steps nothing but
// still redraws the band and applies the rules to the present state.
enum class MouseButton : std::uint8_t { Left, Right, Middle };

inline constexpr int NumeroBande = 6;
inline constexpr int NumeroEdit = 3;

constexpr int Indice(Band b) {
    return static_cast<int>(b);
}
constexpr int Indice(Edit e) {
    return static_cast<int>(e);
}

// The seven window operations. Texts are UTF-8; the letter "W" stands for the
// ohm sign and the window is the one that shows it as such.
class WindowOps {
public:
    virtual ~WindowOps() = default;

    // A colour given to an absent band makes its fill solid; the outline stays.
    virtual void SetBandColour(Band band, std::uint32_t colour) = 0;
    virtual void SetBandPresent(Band band) = 0;
    virtual void SetBandAbsent(Band band) = 0;
    virtual void SetBandOutline(Band band, bool dotted) = 0;
    [[nodiscard]] virtual std::string GetEditText(Edit edit) const = 0;
    // Runs no handler and is not limited by the typing limit of the edit.
    virtual void SetEditText(Edit edit, std::string_view text) = 0;
    // Modal: returns when the user has closed the message. The detail, one
    // line under it, says why and what would be accepted.
    virtual void ShowError(std::string_view message, std::string_view detail) = 0;

protected:
    WindowOps() = default;
    WindowOps(const WindowOps&) = default;
    WindowOps& operator=(const WindowOps&) = default;
};

}  // namespace tarvelo
