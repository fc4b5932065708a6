// SPDX-License-Identifier: GPL-2.0-or-later
// Two arrow buttons that repeat while held, beside an edit.
#pragma once

#include <QWidget>

class QToolButton;

namespace tarvelo {

// Upper arrow and lower arrow; a held arrow repeats its click after 400 ms
// and then every 100 ms. Not a Tab stop and takes no focus.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent);

    [[nodiscard]] QToolButton* Su() const { return su_; }
    [[nodiscard]] QToolButton* Giu() const { return giu_; }

    static constexpr int RitardoRipetizione = 400;
    static constexpr int IntervalloRipetizione = 100;

Q_SIGNALS:
    void premutoSu();
    void premutoGiu();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* su_;
    QToolButton* giu_;
};

}  // namespace tarvelo
