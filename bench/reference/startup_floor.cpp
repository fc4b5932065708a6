// SPDX-License-Identifier: GPL-2.0-or-later
// The start-up floor: a bare Qt Widgets program with as many widgets and menu
// items as Tarvelo's main window, opened at its size, for comparing start-up.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Fills w with small stock widgets: what start-up creates, not what it paints.
void Costruisci(QMainWindow& w) {
    w.setWindowTitle(QStringLiteral("Riferimento"));
    auto* client = new QWidget(&w);
    w.setCentralWidget(client);
    int x = 0;
    const auto posa = [&](QWidget* c) { c->setGeometry(x++ * 20, 10, 18, 40); };
    for (int i = 0; i < 11; ++i) posa(new QWidget(client));  // shapes
    for (int i = 0; i < 3; ++i) posa(new QLabel(QStringLiteral("Etichetta"), client));
    for (int i = 0; i < 4; ++i) posa(new QPushButton(QStringLiteral("Pulsante"), client));
    for (int i = 0; i < 3; ++i) posa(new QLineEdit(QStringLiteral("1.0"), client));
    for (int i = 0; i < 3; ++i) {  // spin buttons: a frame and two arrows
        auto* spin = new QWidget(client);
        posa(spin);
        new QToolButton(spin);
        new QToolButton(spin);
    }
    posa(new QWidget(client));
    for (int m = 0; m < 4; ++m) {
        QMenu* menu = w.menuBar()->addMenu(QStringLiteral("Menu %1").arg(m));
        for (int i = 0; i < 5; ++i) menu->addAction(QStringLiteral("Voce %1").arg(i));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    Costruisci(w);
    // Tarvelo's own size on this screen, as its window computes it.
    const QSize schermo = QGuiApplication::primaryScreen()->geometry().size();
    w.resize(schermo.width() * 640 / 800, schermo.height() * 371 / 600);
    w.show();
    return QApplication::exec();
}
