/*
 * Turns the five numbers of a SaveState into one line of text and back. Parsing and formatting go
 * through the fields in the same order, and nothing else ties a number to its field, so both must
 * change together.
 */
#include "SaveStateFile.h"

#include "AtomicSave.h"
#include "FileAccess.h"
#include "TextColumns.h"
#include "TextReader.h"

namespace qm7 {

SaveState ParseSaveState(const std::string& bytes) {
    SaveState state;
    TextReader reader(bytes);
    // ReadInt leaves its target alone on a malformed number, so "2 3 x 4 5" gives Section 2, Round
    // 3 and defaults for the rest.
    for (int32_t* value : {&state.Section, &state.Round, &state.CompulsoryRoundsFlown,
                           &state.FreeRoundsFlown, &state.CurrentNumber}) {
        if (!reader.ReadInt(*value))
            break;
    }
    return state;
}

SaveState ReadSaveState(const QString& directory) {
    const std::optional<std::string> bytes =
        ReadWholeFile(PathIn(directory, QString::fromLatin1(SaveStateFileName)));
    return bytes ? ParseSaveState(*bytes) : SaveState{};
}

namespace {

// A value right-aligned in 4 characters; a wider one keeps a blank in front, so that
// the line stays readable.
std::string Field(int32_t value) {
    // 1234 fills all four places; without the added blank it would join the number before it into
    // one token when read back.
    std::string text = IntToRight(value, 4);
    if (text.front() != ' ')
        text.insert(text.begin(), ' ');
    return text;
}

}  // namespace

std::string FormatSaveState(const SaveState& saved) {
    return Field(saved.Section) + Field(saved.Round) + Field(saved.CompulsoryRoundsFlown) +
           Field(saved.FreeRoundsFlown) + Field(saved.CurrentNumber) + "\r\n";
}

FileStatus WriteSaveState(const SaveState& saved, const QString& directory) {
    return SaveFileIfChanged(PathIn(directory, QString::fromLatin1(SaveStateFileName)),
                             FormatSaveState(saved), SaveStateFileName);
}

}  // namespace qm7
