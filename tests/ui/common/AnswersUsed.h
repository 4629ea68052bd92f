// Every window test's fixture calls this when its scripted dialogs are done with: an
// answer queued for a dialog that never came means the test did not go the way it was
// written, even when its assertions hold.
#pragma once

#include <QtTest>

#include "ScriptedDialogs.h"

namespace qm7::testing {

// Fails the running test, naming the answers queued on dialogs and never taken. A test
// that has failed already is left with its first failure.
inline void VerifyAnswersUsed(const ScriptedDialogs& dialogs) {
    if (QTest::currentTestFailed())
        return;
    const QStringList unused = dialogs.UnusedAnswers();
    if (unused.isEmpty())
        return;
    const QString message = QStringLiteral("scripted answers queued but never used: ") +
                            unused.join(QStringLiteral("; "));
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

}  // namespace qm7::testing
