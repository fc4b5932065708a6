// SPDX-License-Identifier: GPL-2.0-or-later
// The main window as a screen reader sees it: names, roles, descriptions, and
// what it hears when a band changes colour.
#include <QAccessible>
#include <QLabel>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "main_form_fixture.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The tests query the window's widgets through QAccessible and compare the names, roles,
// descriptions, actions and events with fixed Italian texts. Some only read the window as it
// opens; others click a band, run its accessible actions or type into the edits, then check that
// the description or tooltip has followed. Event recording goes through the shared pointer eventi,
// which a test aims at its own list before installing Registra and must clear before that list
// goes out of scope.
struct Voce {
    QString nome;
    QAccessible::Role ruolo;
    QString descrizione;
    friend bool operator==(const Voce&, const Voce&) = default;
};

// One line per entry with the role as its number, so that a failed comparison prints the whole
// tree that was seen.
QString Mostra(const QList<Voce>& voci) {
    QStringList r;
    for (const Voce& v : voci) r << QStringLiteral("%1 [%2] %3").arg(v.nome).arg(int(v.ruolo)).arg(v.descrizione);
    return r.join(QLatin1Char('\n'));
}

// Every event a band's change of colour sends.
QList<QAccessible::Event>* eventi = nullptr;
// Ignores events while no list is set and those of objects other than TShape, such as the edits.
// Only the type is copied, because the event object need not outlive the call.
void Registra(QAccessibleEvent* e) {
    if (eventi && qobject_cast<TShape*>(e->object())) eventi->append(e->type());
}

}  // namespace

class AccessibilityTest : public FinestraDiProva {
    Q_OBJECT

private Q_SLOTS:
    void treeOfTheMainWindow() {
        QAccessibleInterface* client = QAccessible::queryAccessibleInterface(f->Client());
        QVERIFY(client);
        QList<Voce> visti;
        for (int i = 0; i < client->childCount(); ++i) {
            QAccessibleInterface* c = client->child(i);
            QVERIFY(c);
            // Looking a child up by index and finding its index again must agree, or a client
            // walking the tree could lose its place.
            QCOMPARE(client->indexOfChild(c), i);
            visti << Voce{c->text(QAccessible::Name), c->role(), c->text(QAccessible::Description)};
        }
        const auto B = QAccessible::Button;
        // The order counts as well as the content, since the lists are compared whole. Captions
        // and edits share names, so only the role tells them apart. The opening code is 1, 0,
        // x0.1, that is 10 x 0.1 = 1 ohm, and the missing fifth band stands for 20%.
        const QList<Voce> attesi{
            {"Banda 1", B, "marrone — 1"},
            {"Banda 2", B, "nero — 0"},
            {"Banda 3", B, "oro — ×0.1"},
            {"Banda 4", B, "assente"},
            {"Tolleranza", B, "assente — 20%"},
            {"Coefficiente di temperatura", B, "assente"},
            {"Valore", QAccessible::StaticText, ""},
            {"Tolleranza", QAccessible::StaticText, ""},
            {"Coeff. Temp.", QAccessible::StaticText, ""},
            {"Colori  => Valore", B, "Determina il valore corrispondente ad un dato codice a colori"},
            {"Valore => Colori", B, "Determina il codice a colori del valore standard più vicino a quello dato"},
            {"Valore", QAccessible::EditableText, "Clicca per scrivere il valore da convertire"},
            {"Tolleranza", QAccessible::EditableText, "Clicca per scrivere la tolleranza (Vuoto=20%)"},
            {"Valore Successivo", B, "Mostra il valore standard successivo a quello visualizzato"},
            {"Coeff. Temp.", QAccessible::EditableText, "Clicca per scrivere il coefficiente di temperatura"},
            {"Scorri le tolleranze", QAccessible::Grouping, ""},
            {"Scorri i coefficienti di temperatura", QAccessible::Grouping, ""},
            {"Valore Precedente", B, "Mostra il valore standard precedente a quello visualizzato"},
            {"Scorri i valori standard", QAccessible::Grouping, ""},
        };
        QVERIFY2(visti == attesi, qPrintable(QStringLiteral("seen:\n") + Mostra(visti)));

        // The drawing is hidden even when asked for directly.
        for (const char* nome : {"Shape1", "Shape3", "Shape4", "Shape5", "Shape6"}) {
            // A hidden widget still yields an interface when queried by object, so being left out
            // of the child list is not enough and the state itself must say invisible.
            QAccessibleInterface* d = QAccessible::queryAccessibleInterface(f->findChild<QWidget*>(nome));
            QVERIFY2(d->state().invisible, nome);
        }
        // The spin arrows say what they do.
        QAccessibleInterface* frecce = QAccessible::queryAccessibleInterface(f->findChild<QWidget*>("SpinButton1"));
        QStringList nomiFrecce;
        for (int i = 0; i < frecce->childCount(); ++i) nomiFrecce << frecce->child(i)->text(QAccessible::Name);
        // Sorted because the order of the two arrows is not what is tested, only that both names
        // are there.
        nomiFrecce.sort();
        QCOMPARE(nomiFrecce, (QStringList{"Tolleranza precedente", "Tolleranza successiva"}));
        // Each edit is labelled by its caption.
        QAccessibleInterface* valore = QAccessible::queryAccessibleInterface(Value());
        const auto etichette = valore->relations(QAccessible::Label);
        // Guards the call to front() below, as QVERIFY leaves the test when the list is empty.
        QVERIFY(!etichette.isEmpty());
        QCOMPARE(etichette.front().first->object(), f->findChild<QLabel*>("Label2"));
    }

    // The colour line follows every change, and a screen reader is told.
    void colourLineFollowsTheBand() {
        QList<QAccessible::Event> visti;
        eventi = &visti;
        // As a screen reader's bridge would: only then are events sent.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(Registra);
        TShape* b5 = test::Banda(*f, Band::Banda5);
        QTest::mouseClick(b5, Qt::LeftButton);
        // The handler and the pointer are reset before the first QCOMPARE: a failed check returns
        // at once and would leave eventi pointing at a list that is gone.
        QAccessible::installUpdateHandler(nullptr);
        eventi = nullptr;
        QCOMPARE(b5->accessibleDescription(), QStringLiteral("argento — 10%"));
        QCOMPARE(b5->toolTip(), QStringLiteral("Tolleranza - clicca per cambiare colore\nargento — 10%"));
        // Exactly one announcement for one click, from 20% to 10%; a second would make a screen
        // reader repeat itself.
        QCOMPARE(visti.count(QAccessible::DescriptionChanged), 1);
    }

    // A band offers both steps, as the two mouse buttons do, besides the focus.
    void bandActions() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        TShape* b2 = test::Banda(*f, Band::Banda2);
        QAccessibleActionInterface* azioni = QAccessible::queryAccessibleInterface(b2)->actionInterface();
        QVERIFY(azioni);
        const QString indietro = QStringLiteral("Colore precedente");
        // The list is compared in order, with the step forwards first. The step back has no
        // standard Qt action, so it carries its own text as its identifier, and the localized name
        // must equal it.
        QCOMPARE(azioni->actionNames(), (QStringList{QAccessibleActionInterface::pressAction(), indietro,
                                                     QAccessibleActionInterface::setFocusAction()}));
        QCOMPARE(azioni->localizedActionName(indietro), indietro);
        QVERIFY(!azioni->localizedActionDescription(QAccessibleActionInterface::pressAction()).isEmpty());
        QVERIFY(!azioni->localizedActionDescription(indietro).isEmpty());
        // Two steps forwards from black, 0, reach red, 2; the single step back below then gives 1.
        azioni->doAction(QAccessibleActionInterface::pressAction());
        azioni->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f->Stato().IdxBanda2, 2);
        QCOMPARE(b2->accessibleDescription(), QStringLiteral("rosso — 2"));
        azioni->doAction(indietro);
        QCOMPARE(f->Stato().IdxBanda2, 1);
        azioni->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), b2);
        // The drawing offers nothing.
        QAccessibleInterface* corpo = QAccessible::queryAccessibleInterface(f->findChild<QWidget*>("Shape1"));
        // Either having no action interface or having one with an empty list is accepted; the null
        // test must come first.
        QVERIFY(!corpo->actionInterface() || corpo->actionInterface()->actionNames().isEmpty());
    }

    void tooltipLines_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("toll");
        QTest::addColumn<QString>("coeff");
        QTest::addColumn<QStringList>("righe");
        // Decade 3 less 1 for two digits gives x100: 47 x 100 = 4700.
        QTest::newRow("four bands") << "4700" << "5%" << ""
                                    << QStringList{"giallo — 4", "viola — 7", "rosso — ×100", "assente", "oro — 5%",
                                                   "assente"};
        // Three digits at 1%: decade 4 less 2 gives 100 x 100 = 10000. The reader of values knows
        // only a capital K, so the small k also checks that the text is capitalised on its way
        // there.
        QTest::newRow("six bands") << "10k" << "1%" << "50"
                                   << QStringList{"marrone — 1", "nero — 0", "nero — 0", "rosso — ×100", "marrone — 1%",
                                                  "rosso — 50 ppm"};
        // Decade -1 less 1 gives x0.01: 47 x 0.01 = 0.47, which only the four-band code can show.
        QTest::newRow("below one ohm") << "r47" << "10%" << ""
                                       << QStringList{"giallo — 4", "viola — 7", "argento — ×0.01", "assente",
                                                      "argento — 10%", "assente"};
    }

    void tooltipLines() {
        QFETCH(QString, value);
        QFETCH(QString, toll);
        QFETCH(QString, coeff);
        QFETCH(QStringList, righe);
        // The conversion reads all three edits, so the tolerance and the coefficient must be in
        // place before Invio on Value.
        Digita(Toll(), toll);
        Digita(CoeffT(), coeff);
        Digita(Value(), value);
        Invio(Value());
        for (int b = 0; b < NumeroBande; ++b) {
            // The first line is the hint and the second the colour. The size check protects the
            // index that follows, and the entries of righe stand in the order of the Band values,
            // 0 to 5.
            const QStringList suggerimento = test::Banda(*f, static_cast<Band>(b))->toolTip().split(QLatin1Char('\n'));
            QCOMPARE(suggerimento.size(), 2);
            QCOMPARE(suggerimento[1], righe[b]);
        }
    }
};

TARVELO_GUI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
