#include "SaveStateFile.h"

#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

SaveState ParseSaveState(const std::string& bytes) {
    SaveState state;
    TextReader reader(bytes);
    for (int32_t* value : {&state.Section, &state.Round, &state.CompulsoryRoundsFlown,
                           &state.FreeRoundsFlown, &state.CurrentNumber}) {
        if (!reader.ReadInt(*value))
            break;
    }
    return state;
}

SaveState ReadSaveState(const QString& directory) {
    std::string bytes;
    if (!ReadWholeFile(PathIn(directory, QString::fromLatin1(SaveStateFileName)), bytes)) {
        return SaveState{};
    }
    return ParseSaveState(bytes);
}

}  // namespace qm7
