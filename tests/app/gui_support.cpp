// SPDX-License-Identifier: GPL-2.0-or-later
// What the GUI tests share: a watch on message boxes and a look at the main window.
#include "gui_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "control_names.h"
#include "edit.h"
#include "resval.h"
#include "shape.h"

namespace tarvelo::test {

void PiattaformaPredefinita() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

LettoreMessaggi::LettoreMessaggi() { qApp->installEventFilter(this); }

LettoreMessaggi::~LettoreMessaggi() { qApp->removeEventFilter(this); }

bool LettoreMessaggi::eventFilter(QObject* oggetto, QEvent* evento) {
    auto* box = qobject_cast<QMessageBox*>(oggetto);
    if (box && evento->type() == QEvent::Show) {
        visti_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->informativeText()});
        // Closed from its own event loop, as a user's click would.
        QMetaObject::invokeMethod(
            box,
            [box] {
                if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                    ok->click();
                } else {
                    box->reject();
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(oggetto, evento);
}

QList<LettoreMessaggi::Messaggio> LettoreMessaggi::Prendi() {
    QList<Messaggio> r;
    r.swap(visti_);
    return r;
}

QStringList LettoreMessaggi::Testi() {
    QStringList t;
    for (const auto& m : Prendi()) t << m.testo;
    return t;
}

TShape* Banda(const TMainForm& f, Band b) {
    return f.findChild<TShape*>(QString::fromLatin1(nomi::Bande[static_cast<std::size_t>(Indice(b))]));
}

TEdit* Campo(const TMainForm& f, Edit e) {
    return f.findChild<TEdit*>(QString::fromLatin1(nomi::Edit[static_cast<std::size_t>(Indice(e))]));
}

std::array<BandLook, NumeroBande> Aspetti(const TMainForm& f) {
    std::array<BandLook, NumeroBande> a{};
    for (int i = 0; i < NumeroBande; ++i) a[static_cast<std::size_t>(i)] = Banda(f, static_cast<Band>(i))->Aspetto();
    return a;
}

QColor ColoreAlCentro(QWidget* w) {
    // The whole client area, so that what lies beneath shows through a clear fill.
    QWidget* sotto = w->parentWidget();
    const QImage img = sotto->grab().toImage();
    return img.pixelColor(w->geometry().center());
}

QImage DipingiClient(const TMainForm& f, QSize client) {
    f.Client()->resize(client);
    QImage immagine(client, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    f.Client()->render(&immagine);
    return immagine;
}

void Digita(QLineEdit* e, const QString& testo) {
    e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Backspace);
    for (const QChar c : testo) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(e, c.toLatin1());
        } else {
            // Qt Test types ASCII only; a key with any other character, as a keyboard sends it.
            QKeyEvent premuto(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent rilasciato(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(e, &premuto);
            QApplication::sendEvent(e, &rilasciato);
        }
    }
}

}  // namespace tarvelo::test
