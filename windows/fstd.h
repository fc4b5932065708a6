// SPDX-License-Identifier: GPL-2.0-or-later
// The viewer of one standard series, refilled by each menu choice.
#pragma once

#include <cstdint>
#include <span>

#include "secondary_window.h"

class QListWidget;
class QPushButton;

namespace tarvelo {

class TFrStd : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit TFrStd(QWidget* parent = nullptr);

    // Lists the values of a series, one a line, under its caption, and shows the window.
    void MostraSerie(std::span<const std::int16_t> serie, const QString& titolo);

    void OKButtClick();

    static constexpr int AltezzaRiga = 39;
    // Wide enough for a title bar to show the caption beside its buttons.
    static constexpr int Larghezza = 220;

protected:
    void Costruisci() override;

private:
    QListWidget* Std = nullptr;
    QPushButton* OKButt = nullptr;
};

}  // namespace tarvelo
