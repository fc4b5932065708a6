// SPDX-License-Identifier: GPL-2.0-or-later
// What every secondary window shares: created hidden, shown by the menu, hidden on close.
#pragma once

#include <QWidget>

class QPushButton;

namespace tarvelo {

// Lives from start-up to the end; closing it only hides it, so it is found as
// it was left when shown again.
class FinestraSecondaria : public QWidget {
    Q_OBJECT
public:
    FinestraSecondaria(const QString& nome, const QString& titolo, QWidget* parent = nullptr);

    // Shows the window; one already visible stays where it is, not raised.
    void Mostra();
    // Builds what the window shows, if not yet done: this happens the first
    // time it is shown, so that start-up pays only for the empty window.
    void Prepara();

    void setVisible(bool visibile) override;

protected:
    virtual void Costruisci() {}
    // The button that Enter clicks wherever the focus is in the window.
    void ImpostaPulsanteOK(QPushButton* ok) { ok_ = ok; }
    // Escape hides the window, as its close command does; Enter clicks its
    // OK button, if it has one for Enter.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool giaMostrata_ = false;
    bool costruita_ = false;
    QPushButton* ok_ = nullptr;
};

}  // namespace tarvelo
