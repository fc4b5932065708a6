// SPDX-License-Identifier: GPL-2.0-or-later
// A drawn shape: the resistor's body, ends, leads and bands.
#pragma once

#include <QWidget>

#include "band_look.h"
#include "qt_colour.h"
#include "window_ops.h"

namespace tarvelo {

class SuggerimentoTastiera;

// A rectangle or an ellipse with a dotted outline or none and a solid or
// clear fill, as a BandLook says. Reports every press of the left, right and
// middle buttons (a double click arrives as two presses). A shape that is a
// band also takes the focus by Tab (never by a click, which must not be an
// exit of the edit that has it), and then its keys stand for presses and its
// tooltip shows beside it.
class TShape : public QWidget {
    Q_OBJECT
public:
    enum class Forma { Rettangolo, Ellisse };

    TShape(Forma forma, const BandLook& aspetto, QWidget* parent);

    // Makes the shape a band of the resistor: a Tab stop that keys press.
    void RendiBanda();
    [[nodiscard]] bool Banda() const { return banda_; }

    [[nodiscard]] const BandLook& Aspetto() const { return aspetto_; }
    // Applies a change of look and shows it at once.
    template <class Modifica>
    void Cambia(Modifica&& modifica) {
        modifica(aspetto_);
        update();
    }

Q_SIGNALS:
    void premuto(tarvelo::MouseButton tasto);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click is a press like any other.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Space, Up, Right and "+" are a left press; Shift+Space, Down, Left and
    // "-" a right press; a held key presses once per repetition.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // A key's press; the tooltip shown by the keyboard follows it.
    void PremutoDaTastiera(MouseButton tasto);
    void MostraSuggerimento();

    Forma forma_;
    BandLook aspetto_;
    bool banda_ = false;
    SuggerimentoTastiera* suggerimento_ = nullptr;  // made the first time a Tab brings the focus
};

}  // namespace tarvelo
