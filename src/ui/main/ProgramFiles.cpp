/*
 * Picks between the installed files and the source tree's copies by testing what exists on disk;
 * the template and the guide are decided separately.
 */
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace qm7 {

ProgramFiles FindProgramFiles(const QString& programDirectory) {
    const QDir bin(programDirectory.isEmpty() ? QCoreApplication::applicationDirPath()
                                              : programDirectory);
    const QDir share(bin.filePath(QStringLiteral(QM7_SHARE_FROM_BIN)));
    const QDir source(QStringLiteral(QM7_SOURCE_DIR));

    ProgramFiles files;
    const QString installedTemplate = share.filePath(QStringLiteral("demo"));
    // The test is for qm7.ini inside the folder, so a demo folder without it does not count as
    // installed. The fallback path is returned untested.
    files.templateDirectory = QFileInfo::exists(installedTemplate + QStringLiteral("/qm7.ini"))
                                  ? QDir::cleanPath(installedTemplate)
                                  : source.filePath(QStringLiteral("examples/demo"));
    const QString installedGuide = share.filePath(QStringLiteral("anleitung/Anleitung.md"));
    files.guideFile = QFileInfo::exists(installedGuide)
                          ? QDir::cleanPath(installedGuide)
                          : source.filePath(QStringLiteral("docs/Anleitung.md"));
    return files;
}

}  // namespace qm7
