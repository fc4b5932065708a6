// SPDX-License-Identifier: GPL-2.0-or-later
// Qt's painting kept on the GUI thread, without its helper threads.
#include "paint_thread.h"

#include <QThread>
#include <QThreadPool>
#include <QtGlobal>

#include <dlfcn.h>

#include <atomic>

namespace {

// The GUI thread while painting is kept on it.
std::atomic<const QThread*> threadGui{nullptr};

using Contiene = bool (*)(const QThreadPool*, const QThread*);

// Qt's own QThreadPool::contains, past this program's; a member function
// takes its object as the first argument.
Contiene ContieneDiQt() {
    static const auto qt = reinterpret_cast<Contiene>(dlsym(RTLD_NEXT, "_ZNK11QThreadPool8containsEPK7QThread"));
    return qt;
}

}  // namespace

// Qt 6.4 paints a fill on the calling thread when that thread belongs to the
// global pool; this program's definition comes before Qt's for Qt's own calls.
// Every other question gets Qt's answer.
bool QThreadPool::contains(const QThread* thread) const {
    if (thread && thread == threadGui.load(std::memory_order_acquire) && this == QThreadPool::globalInstance()) {
        return true;
    }
    const Contiene qt = ContieneDiQt();
    return qt && qt(this, thread);
}

namespace tarvelo {

void PitturaNelThreadGui(bool attiva) {
    if (attiva && !qEnvironmentVariableIsSet("QT_NO_GUI_THREADPOOL")) qputenv("QT_NO_GUI_THREADPOOL", "1");
    threadGui.store(attiva ? QThread::currentThread() : nullptr, std::memory_order_release);
}

}  // namespace tarvelo
