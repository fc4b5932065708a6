// SPDX-License-Identifier: GPL-2.0-or-later
// An edit of the main window: typing limit, capitals, the ohm sign, Enter and exit.
#pragma once

#include <QLineEdit>

#include <string>
#include <string_view>

namespace tarvelo {

// The engine's texts keep the letter "W" for the ohm sign; an edit that shows
// the ohm sign draws "Ω" in its place and gives "W" back. The typing limit
// holds for the user only: the engine's texts go in whole.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    struct Opzioni {
        int limite;       // characters the user may type
        bool maiuscole;   // letters typed become capitals
        bool simboloOhm;  // "W" is shown as "Ω"
    };

    TEdit(const Opzioni& opzioni, QWidget* parent);

    [[nodiscard]] std::string TestoMotore() const;
    // The program's texts go in whole, even over the typing limit.
    void ImpostaTestoMotore(std::string_view testo);

    // The text and selection (or cursor, when both ends meet) just before the
    // change being made; a change replaces that selection.
    struct Prima {
        QString testo;
        qsizetype da = 0;
        qsizetype a = 0;
    };
    [[nodiscard]] const Prima& StatoPrecedente() const { return prima_; }
    [[nodiscard]] bool ScriveIlProgramma() const { return scriveIlProgramma_; }

    // The font the window's size asks for, the edit's rectangle and the room
    // kept free at the right, under the spin arrows, set together so that the
    // text is fitted once, where it ends up: a text too long for the room
    // left of the arrows is drawn narrower, so that all of it shows.
    void Disponi(const QFont& font, const QRect& rettangolo, int margineDestro);
    [[nodiscard]] const QFont& FontRichiesto() const { return richiesto_; }

    static const QChar Ohm;

Q_SIGNALS:
    // Enter pressed; the key then goes on to the edit.
    void invio();
    // Up or Down pressed, or repeated.
    void frecciaSu();
    void frecciaGiu();
    // The focus moved to another control of the window. A message box opening
    // or the window losing activation is not an exit.
    void uscita();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Ricorda();
    void Adatta();
    // The width the text may take.
    [[nodiscard]] int Spazio() const;

    // Qt keeps this much room inside the contents each side of the text.
    static constexpr int MargineDiQt = 2;

    Opzioni opzioni_;
    Prima prima_;
    bool scriveIlProgramma_ = false;
    bool disponendo_ = false;
    QFont richiesto_;
};

}  // namespace tarvelo
