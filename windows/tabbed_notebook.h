// SPDX-License-Identifier: GPL-2.0-or-later
// A tabbed notebook whose tabs stand in rows, the row of the open page nearest to it.
#pragma once

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

class QStackedWidget;
class QVBoxLayout;

namespace tarvelo {

// One row of tabs, drawn by the style; at most one of them is the open one.
// The row of the open one takes the focus; its keys move between the tabs.
class RigaSchede : public QWidget {
    Q_OBJECT
public:
    enum class Passo : std::uint8_t { Precedente, Successiva, Prima, Ultima };

    RigaSchede(int primo, QWidget* parent);

    void Aggiungi(const QString& titolo);
    // The open page, or -1 when it is in another row.
    void ImpostaCorrente(int indice);
    [[nodiscard]] const QStringList& Titoli() const { return titoli_; }
    [[nodiscard]] int Primo() const { return primo_; }
    // The open tab of this row, or -1.
    [[nodiscard]] int Corrente() const { return corrente_; }
    // Opens tab i of the row, as a click on it does.
    void Scegli(int i);
    [[nodiscard]] QRect Scheda(int i) const;
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void scelta(int indice);
    void passo(tarvelo::RigaSchede::Passo passo);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Left and Right, Home and End.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int primo_;
    int corrente_ = -1;
    QStringList titoli_;
};

// Every tab stays readable however many there are: they wrap into rows of a
// fixed number instead of scrolling out of sight.
class QuadernoSchede : public QWidget {
    Q_OBJECT
public:
    QuadernoSchede(int perRiga, QWidget* parent);

    void AggiungiPagina(const QString& titolo, QWidget* pagina);
    void ImpostaPagina(int indice);
    [[nodiscard]] int Pagina() const { return corrente_; }
    [[nodiscard]] int NumeroPagine() const;
    [[nodiscard]] QString Titolo(int indice) const;
    [[nodiscard]] QWidget* Contenuto(int indice) const;
    // Where the tab of a page is, in the notebook's coordinates.
    [[nodiscard]] QRect RettangoloScheda(int indice) const;
    void ImpostaFontSchede(const QFont& font);
    // The row that holds the open page: the tab list that takes the focus.
    [[nodiscard]] QWidget* RigaCorrente() const;

private:
    void Ordina();
    void Muovi(RigaSchede::Passo passo);
    // Ctrl+Tab and Ctrl+Page Down forwards, with their Shift and Page Up
    // twins backwards, wrapping round.
    void Gira(int verso);

    int perRiga_;
    int corrente_ = -1;
    std::vector<RigaSchede*> righe_;
    QStackedWidget* pagine_;
    QVBoxLayout* layout_;
};

}  // namespace tarvelo
