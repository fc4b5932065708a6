// SPDX-License-Identifier: GPL-2.0-or-later
// The engine's window operations carried out on the main window's widgets.
#include "qt_window_ops.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>

#include "edit.h"
#include "shape.h"

namespace tarvelo {

namespace {
constexpr int LarghezzaMassimaMotivo = 480;  // pixels
}  // namespace

namespace {
constexpr int AttesaAttivazioneMs = 300;
}  // namespace

QtWindowOps::QtWindowOps(const std::array<TShape*, NumeroBande>& bande, const std::array<TEdit*, NumeroEdit>& edit,
                         QWidget* finestra)
    : bande_(bande), edit_(edit), finestra_(finestra) {}

void QtWindowOps::SetBandColour(Band band, std::uint32_t colour) {
    Banda(band)->Cambia([colour](BandLook& l) { l.SetColour(colour); });
}

void QtWindowOps::SetBandPresent(Band band) {
    Banda(band)->Cambia([](BandLook& l) { l.SetPresent(); });
}

void QtWindowOps::SetBandAbsent(Band band) {
    Banda(band)->Cambia([](BandLook& l) { l.SetAbsent(); });
}

void QtWindowOps::SetBandOutline(Band band, bool dotted) {
    Banda(band)->Cambia([dotted](BandLook& l) { l.SetOutline(dotted); });
}

std::string QtWindowOps::GetEditText(Edit edit) const {
    return Campo(edit)->TestoMotore();
}

void QtWindowOps::SetEditText(Edit edit, std::string_view text) {
    Campo(edit)->ImpostaTestoMotore(text);
}

void QtWindowOps::ShowError(std::string_view message, std::string_view detail) {
    QPointer<QWidget> fuoco = QApplication::focusWidget();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Errore!"),
                    QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())), QMessageBox::Ok,
                    finestra_);
    box.setObjectName(QStringLiteral("Errore"));
    const QString perche = QString::fromUtf8(detail.data(), static_cast<qsizetype>(detail.size()));
    box.setInformativeText(perche);
    // Qt sizes the box on the short message, folding the reason into a narrow
    // column: give it room for one line, up to a reasonable width.
    if (auto* riga = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        riga->setMinimumWidth(std::min(riga->fontMetrics().horizontalAdvance(perche) + 2, LarghezzaMassimaMotivo));
    }
    box.exec();
    // Without a window manager nothing gives the activation back. The engine
    // goes on as soon as this returns and may move the focus, which only
    // counts once the window is active again: wait for it, a little.
    finestra_->activateWindow();
    QElapsedTimer attesa;
    attesa.start();
    while (!finestra_->isActiveWindow() && attesa.elapsed() < AttesaAttivazioneMs) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    }
    if (fuoco && fuoco->window() == finestra_) fuoco->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace tarvelo
