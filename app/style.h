// SPDX-License-Identifier: GPL-2.0-or-later
// The desktop's own style, with the one icon the windows need drawn in code.
#pragma once

#include <QProxyStyle>

namespace tarvelo {

// The menu bar's overflow arrow is a picture file in Qt's styles, and reading
// it loads every image-format plugin at start-up, for an arrow that shows only
// when the window is too narrow for its menus: it is drawn in code instead
// (overflow_icon.h), and only once shown.
class TStile : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    [[nodiscard]] QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione = nullptr,
                                     const QWidget* widget = nullptr) const override;
};

}  // namespace tarvelo
