// SPDX-License-Identifier: GPL-2.0-or-later
// Painting stays on the GUI thread, with the same pixels as Qt's helper
// threads give, and every other question about a thread pool gets Qt's answer.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QThread>
#include <QThreadPool>
#include <QVersionNumber>

#include <atomic>
#include <thread>

#include "main_form_fixture.h"
#include "paint_thread.h"
#include "style.h"

using namespace tarvelo;
using namespace tarvelo::test;

namespace {

// The threads Qt's pools have started in this process, by the name they give them.
int ThreadDiPool() {
    int n = 0;
    const QDir compiti(QStringLiteral("/proc/self/task"));
    for (const QString& id : compiti.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile nome(compiti.filePath(id + QStringLiteral("/comm")));
        if (nome.open(QIODevice::ReadOnly) && nome.readAll().trimmed() == "Thread (pooled)") ++n;
    }
    return n;
}

}  // namespace

class PaintThreadTest : public FinestraDiProva {
    Q_OBJECT

    TStile* stile_ = nullptr;

    // Large, so that texts are filled from outlines and every fill has spans
    // enough for Qt to split it; drawn afresh, without the kept pictures.
    QImage Dipingi() { return DipingiClient(*f, {1920, 1080}); }

private Q_SLOTS:
    void initTestCase() {
        stile_ = new TStile;
        QApplication::setStyle(stile_);
        stile_->ImpostaCacheTesti(false);
        stile_->Quadri().Attiva(false);
    }

    void cleanupTestCase() { PitturaNelThreadGui(true); }

    // First, while no pool has started a thread in this process.
    void paintsWithoutHelperThreadsAndTheSamePixels() {
        QCOMPARE(qgetenv("QT_NO_GUI_THREADPOOL"), QByteArray("1"));
        Dipingi();  // the style's own pictures made
        const QImage soloGui = Dipingi();
        QCOMPARE(ThreadDiPool(), 0);

        PitturaNelThreadGui(false);
        const QImage conAiuto = Dipingi();
        PitturaNelThreadGui(true);
        // Qt 6.4 splits the fills again; later Qt reads the switch once.
        if (QLibraryInfo::version() < QVersionNumber(6, 5)) QVERIFY(ThreadDiPool() > 0);
        QVERIFY(soloGui == conAiuto);
    }

    void otherPoolsAndThreadsGetQtsAnswer() {
        QThreadPool* globale = QThreadPool::globalInstance();
        QThread* gui = QThread::currentThread();
        QVERIFY(globale->contains(gui));

        QThreadPool propria;
        QVERIFY(!propria.contains(gui));
        QVERIFY(!globale->contains(nullptr));

        // A thread of the pool is its own; a thread of nobody's is not.
        std::atomic<bool> dentro{false};
        globale->start([&] { dentro = globale->contains(QThread::currentThread()); });
        QVERIFY(globale->waitForDone(10'000));
        QVERIFY(dentro);
        std::atomic<bool> estraneo{true};
        std::thread([&] { estraneo = globale->contains(QThread::currentThread()); }).join();
        QVERIFY(!estraneo);

        // Off, the GUI thread is no thread of the pool.
        PitturaNelThreadGui(false);
        QVERIFY(!globale->contains(gui));
        PitturaNelThreadGui(true);
        QVERIFY(globale->contains(gui));
    }

    // A value the user gave is left as it is.
    void theUsersSwitchIsKept() {
        qputenv("QT_NO_GUI_THREADPOOL", "0");
        PitturaNelThreadGui(true);
        QCOMPARE(qgetenv("QT_NO_GUI_THREADPOOL"), QByteArray("0"));
        qputenv("QT_NO_GUI_THREADPOOL", "1");
    }
};

TARVELO_GUI_TEST_MAIN(PaintThreadTest)
#include "paint_thread_test.moc"
