// SPDX-License-Identifier: GPL-2.0-or-later
// An edit of the main window: typing limit, capitals, the ohm sign, Enter and exit.
#include "edit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>
#include <utility>

namespace tarvelo {

const QChar TEdit::Ohm{0x03A9};

namespace {

// What a paste or a keyboard may bring that no value is written with:
// compatibility forms are folded (the ohm sign U+2126 to omega, full-width
// digits to digits) and control, format and separator characters go (line
// ends, tabs, NUL, bidi marks, zero-width spaces, the byte-order mark).
QString Pulisci(const QString& testo) {
    const QString piegato = testo.normalized(QString::NormalizationForm_KC);
    QString r;
    r.reserve(piegato.size());
    for (const QChar c : piegato) {
        switch (c.category()) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph: break;
            default: r.append(c);
        }
    }
    return r;
}

// Runs on every change of the text, typed, pasted, dropped or undone. What the
// user puts in is cut to what fits, as the platform the window comes from
// does: a keystroke that does not fit is refused, a paste keeps its first
// characters. Nothing is ever judged Invalid, which would leave Qt accepting
// every later change unchecked; a refusal puts the text back as it was.
class FiltroDigitazione : public QValidator {
public:
    FiltroDigitazione(const TEdit::Opzioni& opzioni, TEdit* edit) : QValidator(edit), opzioni_(opzioni), edit_(edit) {}

    State validate(QString& testo, int& pos) const override {
        if (edit_->ScriveIlProgramma()) return Acceptable;
        const QString pulito = Pulisci(testo);
        if (pulito != testo) {
            pos = static_cast<int>(Pulisci(testo.left(pos)).size());
            testo = pulito;
        }
        if (opzioni_.maiuscole) testo = testo.toUpper();
        if (opzioni_.simboloOhm) testo.replace(QLatin1Char('W'), TEdit::Ohm);
        const TEdit::Prima& prima = edit_->StatoPrecedente();
        // Within the limit, or only characters removed: deleting always works,
        // even from a longer text the program wrote. Anything else, also a
        // change that replaces all of that text, ends within the limit.
        if (testo.size() <= opzioni_.limite || SoloTolti(prima.testo, testo)) return Acceptable;

        const auto [inizio, fine] = Tenuti(prima, testo);
        const qsizetype spazio = opzioni_.limite - inizio - fine;
        if (spazio <= 0) {
            testo = prima.testo;
            pos = static_cast<int>(prima.a);
            return Acceptable;
        }
        // Never half of a character outside the basic plane.
        qsizetype tenuti = spazio;
        if (testo[inizio + tenuti - 1].isHighSurrogate()) --tenuti;
        testo = testo.left(inizio + tenuti) + testo.right(fine);
        pos = static_cast<int>(inizio + tenuti);
        return Acceptable;
    }

private:
    // Whether the new text is the old one with one run of characters taken out.
    static bool SoloTolti(const QString& vecchio, const QString& testo) {
        if (testo.size() >= vecchio.size()) return false;
        qsizetype inizio = 0;
        while (inizio < testo.size() && vecchio[inizio] == testo[inizio]) ++inizio;
        return QStringView(vecchio).endsWith(QStringView(testo).mid(inizio));
    }

    // How many characters at the start and at the end of the old text the
    // change kept: those around the selection it replaced, when the new text
    // shows them, else as many as the two texts share.
    static std::pair<qsizetype, qsizetype> Tenuti(const TEdit::Prima& prima, const QString& testo) {
        const QString& vecchio = prima.testo;
        const qsizetype dopo = vecchio.size() - prima.a;
        if (testo.size() >= prima.da + dopo && testo.startsWith(QStringView(vecchio).left(prima.da)) &&
            testo.endsWith(QStringView(vecchio).right(dopo))) {
            return {prima.da, dopo};
        }
        qsizetype inizio = 0;
        while (inizio < vecchio.size() && vecchio[inizio] == testo[inizio]) ++inizio;
        qsizetype fine = 0;
        while (fine < vecchio.size() - inizio && vecchio[vecchio.size() - 1 - fine] == testo[testo.size() - 1 - fine]) {
            ++fine;
        }
        return {inizio, fine};
    }

    TEdit::Opzioni opzioni_;
    TEdit* edit_;
};

}  // namespace

TEdit::TEdit(const Opzioni& opzioni, QWidget* parent) : QLineEdit(parent), opzioni_(opzioni) {
    setValidator(new FiltroDigitazione(opzioni_, this));
    // By the time a change is validated text() already holds it; these
    // signals come only after, so they keep the state before it.
    connect(this, &QLineEdit::textChanged, this, &TEdit::Ricorda);
    connect(this, &QLineEdit::selectionChanged, this, &TEdit::Ricorda);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TEdit::Ricorda);
    connect(this, &QLineEdit::textChanged, this, &TEdit::Adatta);
    richiesto_ = font();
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
    scriveIlProgramma_ = true;
    setText(t);
    scriveIlProgramma_ = false;
}

void TEdit::Disponi(const QFont& font, const QRect& rettangolo, int margineDestro) {
    richiesto_ = font;
    // Fitting the text to a state on the way would make fonts for nothing.
    disponendo_ = true;
    setGeometry(rettangolo);
    if (textMargins().right() != margineDestro) setTextMargins(0, 0, margineDestro, 0);
    disponendo_ = false;
    Adatta();
}

void TEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    if (!disponendo_) Adatta();
}

int TEdit::Spazio() const {
    QStyleOptionFrame opzione;
    initStyleOption(&opzione);
    const QRect area =
        style()->subElementRect(QStyle::SE_LineEditContents, &opzione, this).marginsRemoved(textMargins());
    return area.width() - 2 * MargineDiQt - 1;  // and one pixel for the cursor
}

void TEdit::Adatta() {
    const int spazio = Spazio();
    QFont f = richiesto_;
    const QString t = text();
    if (spazio > 0 && QFontMetrics(f).horizontalAdvance(t) > spazio) {
        // The face widens a whole pixel of size at a time.
        const int pixel = std::max(1, QFontInfo(f).pixelSize());
        const int passo = std::max(1, (100 + pixel - 1) / pixel);
        const int naturale = f.stretch() > 0 ? f.stretch() : 100;
        int stretch = std::max(1, naturale * spazio / QFontMetrics(f).horizontalAdvance(t));
        f.setStretch(stretch);
        while (stretch > 1 && QFontMetrics(f).horizontalAdvance(t) > spazio) {
            stretch = std::max(1, stretch - passo);
            f.setStretch(stretch);
        }
    }
    if (f != font()) setFont(f);
}

void TEdit::Ricorda() {
    prima_.testo = text();
    if (hasSelectedText()) {
        prima_.da = selectionStart();
        prima_.a = prima_.da + selectionLength();
    } else {
        prima_.da = prima_.a = cursorPosition();
    }
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) Q_EMIT invio();
    // Up and Down are the arrows beside the edit; a held key repeats them.
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        if (event->key() == Qt::Key_Up) {
            Q_EMIT frecciaSu();
        } else {
            Q_EMIT frecciaGiu();
        }
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Qt has already moved the focus on: only a move to another control of
    // this window is an exit. The menu bar, a menu, a message box, another
    // window or the window losing activation are not, and the focus comes
    // back here from them as if nothing had happened.
    switch (event->reason()) {
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
        case Qt::MenuBarFocusReason: return;
        default: break;
    }
    const QWidget* nuovo = QApplication::focusWidget();
    if (nuovo && nuovo != this && nuovo->window() == window() && !qobject_cast<const QMenuBar*>(nuovo)) {
        Q_EMIT uscita();
    }
}

}  // namespace tarvelo
