#include "FileAccess.h"

#include <QDir>
#include <QFile>

namespace qm7 {

QString PathIn(const QString& directory, const QString& fileName) {
    if (directory.isEmpty()) return fileName;
    return QDir(directory).filePath(fileName);
}

bool ReadWholeFile(const QString& path, std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray data = file.readAll();
    const bool ok = file.error() == QFileDevice::NoError;
    file.close();
    if (!ok) return false;
    bytes.assign(data.constData(), static_cast<std::size_t>(data.size()));
    return true;
}

std::string ReadErrorMessage(const std::string& fileName) {
    return "Fehler beim Lesen der Datei " + fileName + " (Ein-/Ausgabefehler)";
}

std::string WriteErrorMessage(const std::string& fileName) {
    return "Fehler beim Schreiben der Datei " + fileName + " (Ein-/Ausgabefehler)";
}

std::string CreateErrorMessage(const std::string& fileName) {
    return "Die Datei " + fileName + " kann nicht angelegt werden (Ein-/Ausgabefehler)";
}

}  // namespace qm7
