// SPDX-License-Identifier: GPL-2.0-or-later
// Random use of the real main window: presses, clicks, typing, Enter, focus
// changes, resizes and menu commands, for the soak and its memory figures.
#include "gui_events.h"

#include <QAction>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <array>

#include "application.h"
#include "control_names.h"
#include "edit.h"
#include "gui_support.h"
#include "shape.h"
#include "spin_button.h"

namespace tarvelo::test {

namespace {

using nomi::Bande;
using nomi::Pulsanti;
using nomi::Spin;
// A reference, so the name table is not copied. Digita and the Enter event index it with Fino(3),
// so it needs at least three names.
constexpr const auto& Campi = nomi::Edit;
// Every menu command but "Esci"; "solo standard" twice, as it converts.
constexpr std::array<const char*, 14> Voci{nomi::CodiceAColori, nomi::Serie[0], nomi::Serie[1], nomi::Serie[2],
                                           nomi::Serie[3],      nomi::Serie[4], nomi::Serie[5], nomi::Serie[6],
                                           nomi::SoloStd,       nomi::AutRic,   nomi::Aiuto,    nomi::Informazioni,
                                           nomi::Licenza,       nomi::SoloStd};
// Field and text are drawn separately, so any of these can land in any of the three edits. The
// empty one just clears the field when typed.
constexpr std::array<const char*, 22> Testi{"4700", "0.47",  "abc", "",       "15k",  "1e300", "-47",  "5%",
                                            "1",    "200",   "30",  "99G",    "4k7",  "r47",   "470r", "0,5%",
                                            "4,7k", "1,5E3", "2m2", "1.5e-3", "4,,7", "9E999"};
// From nothing at all to larger than 3840 x 2160, with one tall and narrow. Ridimensiona takes
// them in this order.
constexpr std::array<QSize, 8> Misure{QSize(0, 0),       QSize(1, 1),       QSize(632, 325), QSize(800, 600),
                                      QSize(3840, 2160), QSize(5000, 3000), QSize(17, 900),  QSize(1264, 650)};
constexpr std::array<Qt::MouseButton, 3> Tasti{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

}  // namespace

// The same seed gives the same numbers, but a run repeats only if the window answers alike: some
// events draw more numbers depending on focus or on which windows are visible.
SoakGui::SoakGui(Applicazione& app, std::uint32_t seme) : app_(app), rng_(seme) {}

void SoakGui::Ridimensiona() {
    app_.MainForm.Client()->resize(Misure[static_cast<std::size_t>(prossimaMisura_)]);
    // The index stays within 0 to 7: after 7, (7 + 1) % 8 is 0 again. No random number is used, so
    // 200 calls meet each of the eight sizes 25 times.
    prossimaMisura_ = (prossimaMisura_ + 1) % static_cast<int>(Misure.size());
}

void SoakGui::Digita() {
    auto* e = app_.MainForm.findChild<TEdit*>(Campi[static_cast<std::size_t>(Fino(3))]);
    QString testo;
    // Two times in three a text from the table, otherwise a random string.
    if (Fino(3) != 0) {
        testo = QString::fromLatin1(Testi[static_cast<std::size_t>(Fino(static_cast<int>(Testi.size())))]);
    } else {
        // Besides plain digits and units it holds the ohm sign (U+2126), a full-width 4 (U+FF14)
        // and a zero-width space (U+200B), which test::Digita sends as hand-made key events.
        static const QString Caratteri = QStringLiteral("0123456789.,+-eEkKmMgGrRwW% pΩè\u2126\uFF14\u200B");
        // The length is drawn once, from 0 to 11, so an empty string is possible here too.
        for (int i = Fino(12); i > 0; --i) testo += Caratteri[Fino(static_cast<int>(Caratteri.size()))];
    }
    if (Fino(4) == 0) {
        // Pasted instead of typed, over whatever is selected.
        e->setFocus(Qt::MouseFocusReason);
        if (Fino(2)) e->selectAll();
        // Half the pastes end in a newline, a tab and a right-to-left override, none of which the
        // typed texts contain.
        QApplication::clipboard()->setText(testo + (Fino(2) ? QStringLiteral("\n\t\u202E") : QString()));
        QTest::keySequence(e, QKeySequence::Paste);
        return;
    }
    // Qualified because the member of the same name would otherwise hide the free function. No
    // Enter follows: the text stays in the edit until a later event leaves it or confirms it.
    test::Digita(e, testo);
}

ControlliNumerici::Azione SoakGui::Evento() {
    using A = ControlliNumerici::Azione;
    TMainForm& f = app_.MainForm;
    // Read before the event, because the event itself may change the state.
    const bool automatico = f.Stato().RicalcoloAuto;
    // A click that takes the focus from an edit is also that edit's exit,
    // which converts first with automatic recalculation on.
    const bool uscita = automatico && qobject_cast<TEdit*>(QApplication::focusWidget()) != nullptr;
    // Twelve equal chances: band clicks and typing have two each, and 11 falls to the default.
    switch (Fino(12)) {
        case 0:
        case 1: {
            auto* b = f.findChild<TShape*>(Bande[static_cast<std::size_t>(Fino(6))]);
            QTest::mouseClick(b, Tasti[static_cast<std::size_t>(Fino(3))]);
            break;
        }
        case 2:
            QTest::mouseDClick(f.findChild<TShape*>(Bande[static_cast<std::size_t>(Fino(6))]), Qt::LeftButton);
            break;
        case 3: {
            // The enum value also indexes the name table, so both must keep the same order.
            const auto p = static_cast<Pulsante>(Fino(4));
            auto* b = f.findChild<QPushButton*>(Pulsanti[static_cast<std::size_t>(p)]);
            // A window shrunk to nothing leaves no button to click.
            bool cliccato = false;
            // The signal, not the sending of the click, tells whether the button was really
            // pressed.
            const auto spia = QObject::connect(b, &QPushButton::clicked, [&cliccato] { cliccato = true; });
            QTest::mouseClick(b, Qt::LeftButton);
            // The lambda holds a reference to a local variable, so the connection must not outlive
            // this block.
            QObject::disconnect(spia);
            // With an exit conversion before the button's own action, no single action describes
            // the event, so it is reported as Altro.
            if (!cliccato || uscita) break;
            if (p == Pulsante::BVal2Col) return A::Conversione;
            if (p == Pulsante::BPrevVal) return A::Precedente;
            if (p == Pulsante::BNextVal) return A::Successivo;
            break;
        }
        case 4: {
            // Written in full because plain Spin here is the table of names, not the enum.
            const auto quale = static_cast<tarvelo::Spin>(Fino(3));
            auto* s = f.findChild<TSpinButton*>(Spin[static_cast<std::size_t>(quale)]);
            const bool su = Fino(2) != 0;
            bool cliccato = false;
            const auto spia = QObject::connect(s, su ? &TSpinButton::premutoSu : &TSpinButton::premutoGiu,
                                               [&cliccato] { cliccato = true; });
            QTest::mouseClick(su ? s->Su() : s->Giu(), Qt::LeftButton);
            QObject::disconnect(spia);
            if (!cliccato || uscita) break;
            switch (quale) {
                case tarvelo::Spin::Value: return su ? A::Successivo : A::Precedente;
                case tarvelo::Spin::Toll: return su ? A::TollSu : A::TollGiu;
                case tarvelo::Spin::CoeffT: return su ? A::CoeffSu : A::CoeffGiu;
            }
            break;
        }
        case 5:
        case 6: Digita(); break;
        case 7: {
            QWidget* fuoco = QApplication::focusWidget();
            auto* e = qobject_cast<TEdit*>(fuoco);
            // Only an edit that has the focus is left when Enter moves it on.
            const bool lasciato = e != nullptr;
            // With no edit in focus, Enter goes straight to a random one, which counts as a plain
            // conversion since no edit is left.
            if (!e) e = f.findChild<TEdit*>(Campi[static_cast<std::size_t>(Fino(3))]);
            QTest::keyClick(e, Qt::Key_Return);
            return lasciato ? A::Invio : A::Conversione;
        }
        case 8:
            if (QWidget* fuoco = QApplication::focusWidget()) {
                const bool daCampo = qobject_cast<TEdit*>(fuoco) != nullptr;
                QTest::keyClick(fuoco, Qt::Key_Tab);
                // Leaving an edit converts with automatic recalculation on.
                if (daCampo && automatico && QApplication::focusWidget() != fuoco) return A::Conversione;
            }
            break;
        case 9: Ridimensiona(); break;
        case 10: {
            const char* voce = Voci[static_cast<std::size_t>(Fino(static_cast<int>(Voci.size())))];
            f.findChild<QAction*>(QString::fromLatin1(voce))->trigger();
            // Comparing addresses is enough, as voce was copied from the table that holds this
            // same pointer.
            if (voce == nomi::SoloStd) return A::Conversione;
            break;
        }
        default:
            for (QWidget* w : std::initializer_list<QWidget*>{&app_.AboutBox, &app_.FrStd, &app_.HelpForm, &app_.CodCol,
                                                              &app_.GNULicFrm}) {
                // The number is drawn only for a visible window, and each of those closes half the
                // time.
                if (w->isVisible() && Fino(2)) w->close();
            }
            f.activateWindow();
            break;
    }
    return A::Altro;
}

}  // namespace tarvelo::test
