// The program's style: a menu bar is made without loading Qt's image format plugins, and
// the icon of its extension button, once used, is the wrapped style's very icon.
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ProgramStyle.h"

using namespace qm7;

namespace {

bool ImagePluginsLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("imageformats");
}

QImage Picture(const QIcon& icon, QSize size) {
    return icon.pixmap(size).toImage();
}

}  // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT
private slots:
    void menuBarIsMadeWithoutImagePlugins() {
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("no list of the process's mappings here");
        QApplication::setStyle(new ProgramStyle(QStringLiteral("fusion")));
        QVERIFY(!ImagePluginsLoaded());
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("Datei"));
        QVERIFY(!ImagePluginsLoaded());

        // Used, the icon is the wrapped style's own, at every size it has.
        const auto* extension = window.menuBar()->findChild<QToolButton*>();
        QVERIFY(extension != nullptr);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!expected.availableSizes().isEmpty());
        QCOMPARE(extension->icon().availableSizes(), expected.availableSizes());
        for (const QSize size : {QSize(8, 5), QSize(16, 10), QSize(32, 20), QSize(24, 24)})
            QCOMPARE(Picture(extension->icon(), size), Picture(expected, size));
    }

    // Every other icon, and the vertical extension icon, come as the wrapped style has them.
    void otherIconsAreTheWrappedStyles() {
        const ProgramStyle style(QStringLiteral("fusion"));
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning,
              QStyle::SP_DialogOkButton, QStyle::SP_FileDialogBack}) {
            const QIcon icon = style.standardIcon(which);
            const QIcon expected = fusion->standardIcon(which);
            QCOMPARE(icon.isNull(), expected.isNull());
            QCOMPARE(Picture(icon, QSize(16, 16)), Picture(expected, QSize(16, 16)));
        }
    }
};

QTEST_MAIN(ProgramStyleTest)
#include "ProgramStyleTest.moc"
