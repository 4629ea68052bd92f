// Runs the built qm7-cli in a folder and collects its exit status and output, and sets
// up such folders from the fixtures.
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <string>

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline CliRun RunCli(const QString& workingDirectory, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(QM7_CLI_PATH), arguments);
    CliRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        run.err = "qm7-cli did not finish normally";
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

// Copies the named files (all files when none are named) of folder into target.
inline bool CopyFiles(const QString& folder, const QString& target, const QStringList& names = {}) {
    const QDir source(folder);
    if (!source.exists())
        return false;
    for (const QString& file : names.isEmpty() ? source.entryList(QDir::Files) : names) {
        if (!QFile::copy(source.filePath(file), QDir(target).filePath(file)))
            return false;
    }
    return true;
}

// Copies every file of the fixture folder `name` into target.
inline bool CopyFixture(const QString& name, const QString& target) {
    return CopyFiles(QStringLiteral(QM7_CLI_FIXTURES) + QLatin1Char('/') + name, target);
}

inline std::string ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

// Splits output into lines at "\n" (the tool writes plain line feeds).
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
