#include "StateFiles.h"

#include "AtomicSave.h"
#include "FileAccess.h"
#include "TextColumns.h"
#include "TextReader.h"

namespace qm7 {

std::optional<std::string> ReadDataDirectoryFile(const QString& directory) {
    std::string bytes;
    if (!ReadWholeFile(PathIn(directory, QString::fromLatin1(DataDirectoryFileName)), bytes)) {
        return std::nullopt;
    }
    TextReader reader(bytes);
    return reader.ReadText();
}

FileStatus WriteDataDirectoryFile(const QString& directory, const std::string& dataDirectory,
                                  const std::string& contestFileName) {
    const std::string bytes = dataDirectory + "\r\n" + contestFileName + "\r\n";
    return SaveFileAtomically(PathIn(directory, QString::fromLatin1(DataDirectoryFileName)), bytes,
                              DataDirectoryFileName);
}

std::string FormatSaveState(const SaveState& saved) {
    return IntToRight(saved.Section, 4) + IntToRight(saved.Round, 4) +
           IntToRight(saved.CompulsoryRoundsFlown, 4) + IntToRight(saved.FreeRoundsFlown, 4) +
           IntToRight(saved.CurrentNumber, 4) + "\r\n";
}

FileStatus WriteSaveState(const SaveState& saved, const QString& directory) {
    return SaveFileAtomically(PathIn(directory, QString::fromLatin1(SaveStateFileName)),
                              FormatSaveState(saved), SaveStateFileName);
}

}  // namespace qm7
