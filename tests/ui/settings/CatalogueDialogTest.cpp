#include <QtTest>

class CatalogueDialogTest : public QObject {
    Q_OBJECT
};

QTEST_MAIN(CatalogueDialogTest)
#include "CatalogueDialogTest.moc"
