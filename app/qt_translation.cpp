// SPDX-License-Identifier: GPL-2.0-or-later
// Qt's own texts (context menus, message box buttons) in Italian, like the rest.
#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tarvelo {

bool CaricaTraduzioneQt() {
    auto* traduzione = new QTranslator(QCoreApplication::instance());
    if (!traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzione;
        return false;
    }
    return QCoreApplication::installTranslator(traduzione);
}

}  // namespace tarvelo
