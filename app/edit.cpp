// SPDX-License-Identifier: GPL-2.0-or-later
// An edit of the main window: typing limit, capitals, the ohm sign, Enter and exit.
#include "edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace tarvelo {

const QChar TEdit::Ohm{0x03A9};

namespace {

// Runs on what the user types or pastes, never on texts set by the program.
class FiltroDigitazione : public QValidator {
public:
    FiltroDigitazione(const TEdit::Opzioni& opzioni, TEdit* edit) : QValidator(edit), opzioni_(opzioni), edit_(edit) {}

    State validate(QString& testo, int&) const override {
        if (opzioni_.maiuscole) testo = testo.toUpper();
        if (opzioni_.simboloOhm) testo.replace(QLatin1Char('W'), TEdit::Ohm);
        // Deleting is always allowed, even from a longer text the program wrote.
        if (testo.size() > opzioni_.limite && testo.size() > edit_->TestoPrecedente().size()) return Invalid;
        return Acceptable;
    }

private:
    TEdit::Opzioni opzioni_;
    TEdit* edit_;
};

}  // namespace

TEdit::TEdit(const Opzioni& opzioni, QWidget* parent) : QLineEdit(parent), opzioni_(opzioni) {
    setValidator(new FiltroDigitazione(opzioni_, this));
    // By the time a change is validated text() already holds it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { precedente_ = t; });
    setFocusPolicy(Qt::StrongFocus);
}

std::string TEdit::TestoMotore() const {
    QString t = text();
    if (opzioni_.simboloOhm) t.replace(Ohm, QLatin1Char('W'));
    return t.toStdString();
}

void TEdit::ImpostaTestoMotore(std::string_view testo) {
    QString t = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    if (opzioni_.simboloOhm) t.replace(QLatin1Char('W'), Ohm);
    setText(t);
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Q_EMIT invio();
    QLineEdit::keyPressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    const auto motivo = event->reason();
    if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) Q_EMIT uscita();
}

}  // namespace tarvelo
