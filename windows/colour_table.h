// SPDX-License-Identifier: GPL-2.0-or-later
// The grid of labels of the colour-code table, walked cell by cell from the keyboard.
#pragma once

#include <QWidget>

class QLabel;

namespace tarvelo {

// Holds the labels, in creation order a heading row and then the rows,
// `Colonne()` to a row. It takes the focus, and the arrows, Home and End move
// a current cell among the rows below the heading, ringed as the bands are
// and told to assistive technology (window_accessible.h).
class TabellaCodice : public QWidget {
    Q_OBJECT
public:
    TabellaCodice(int colonne, QWidget* parent);

    [[nodiscard]] int Colonne() const { return colonne_; }
    // Rows below the heading.
    [[nodiscard]] int Righe() const;
    [[nodiscard]] QList<QLabel*> Etichette() const;
    // The label of a cell below the heading, or null.
    [[nodiscard]] QLabel* Cella(int riga, int colonna) const;
    [[nodiscard]] int RigaCorrente() const { return riga_; }
    [[nodiscard]] int ColonnaCorrente() const { return colonna_; }
    void ImpostaCorrente(int riga, int colonna);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Annuncia() const;

    int colonne_;
    int riga_ = 0;
    int colonna_ = 0;
    QWidget* anello_ = nullptr;  // over the labels
};

}  // namespace tarvelo
