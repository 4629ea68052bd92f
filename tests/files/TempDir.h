// A temporary folder for a test, with helpers that write a file of given bytes and read
// a file's bytes back.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

class TempDir {
public:
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Writes text with every "\n" turned into CR LF, as the program's files are.
    void writeLines(const QString& name, const std::string& text) const {
        std::string bytes;
        for (char c : text) {
            if (c == '\n')
                bytes += '\r';
            bytes += c;
        }
        writeBytes(name, bytes);
    }
    void writeBytes(const QString& name, const std::string& bytes) const {
        QFile file(filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

private:
    QTemporaryDir dir_;
};

// The bytes of the file at path; a marker text when it cannot be read.
inline std::string FileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}
