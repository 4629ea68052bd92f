#include <QtTest>

class ContestSetupDialogTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(ContestSetupDialogTest)
#include "ContestSetupDialogTest.moc"
