#include "ApplicationSetup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "PrintRenderer.h"

namespace qm7 {

QLocale ProgramLocale() {
    return QLocale(QLocale::German, QLocale::Germany);
}

void SetUpApplication(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("QM7"));
    // The designed font names find their faces before the first widget asks for them.
    InstallFontSubstitutes();
    // Widgets made from now on speak German: the file dialog's type names among others.
    QLocale::setDefault(ProgramLocale());
    // Buttons and labels of the file and print dialogs in German, where Qt's
    // translations are installed; otherwise they stay in English.
    auto* translator = new QTranslator(&application);
    if (translator->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

}  // namespace qm7
