// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's window operations carried out on the main window's widgets.
#pragma once

#include <array>

#include "window_ops.h"

class QWidget;

namespace tarvelo {

class TShape;
class TEdit;

class QtWindowOps final : public WindowOps {
public:
    QtWindowOps(const std::array<TShape*, NumeroBande>& bande, const std::array<TEdit*, NumeroEdit>& edit,
                QWidget* finestra);

    void SetBandColour(Band band, std::uint32_t colour) override;
    void SetBandPresent(Band band) override;
    void SetBandAbsent(Band band) override;
    void SetBandOutline(Band band, bool dotted) override;
    [[nodiscard]] std::string GetEditText(Edit edit) const override;
    void SetEditText(Edit edit, std::string_view text) override;
    // A modal message box with caption "Errore!", one OK button and the stop
    // icon; when it closes the window is active again with the focus where it was.
    void ShowError(std::string_view message, std::string_view detail) override;

private:
    TShape* Banda(Band b) const { return bande_[static_cast<std::size_t>(Indice(b))]; }
    TEdit* Campo(Edit e) const { return edit_[static_cast<std::size_t>(Indice(e))]; }

    std::array<TShape*, NumeroBande> bande_;
    std::array<TEdit*, NumeroEdit> edit_;
    QWidget* finestra_;
};

}  // namespace tarvelo
