// SPDX-License-Identifier: GPL-2.0-or-later
// The help window: one page for each command and menu, in rows of four tabs.
#pragma once

#include "secondary_window.h"

namespace tarvelo {

class TabbedNotebook;

class THelpForm : public FinestraSecondaria {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent = nullptr);

    // It opens on "File"; afterwards on the page last chosen.
    static constexpr int PaginaIniziale = 4;

    [[nodiscard]] TabbedNotebook* Notebook() {
        Prepara();
        return TabbedNotebook1;
    }

protected:
    void Costruisci() override;

private:
    TabbedNotebook* TabbedNotebook1 = nullptr;
};

}  // namespace tarvelo
