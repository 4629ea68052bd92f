/*
 * Builds a contest state in stages: configuration, catalogues and counted rounds first, then the
 * contest file, then the computed results. The order matters, because parsing a contest file takes
 * its rounds, items and judges from state.Config and computes the values it checks only when
 * CataloguesLoaded is set. Problems with the configuration or the catalogues become notices and
 * the work goes on, while a contest file that fails to load ends it without a state.
 */
#include "ContestLoading.h"

#include <QFileInfo>

#include "ContestConfigReader.h"
#include "ContestFile.h"
#include "FileAccess.h"
#include "KFactorCatalogueReader.h"
#include "SaveStateFile.h"
#include "ScoreComputation.h"

namespace qm7 {

namespace {

// The status line's text when no catalogue could be read.
constexpr const char* NoCatalogueMessage = " keine Koeffizientendatei vorhanden!";

}  // namespace

std::unique_ptr<ContestState> ReadContestSettings(const QString& directory,
                                                  std::optional<CountedRounds> rounds,
                                                  std::vector<std::string>& notices) {
    auto state = std::make_unique<ContestState>();
    AllocateParticipants(*state);
    if (!QFileInfo::exists(PathIn(directory, QString::fromLatin1(ContestConfigFileName)))) {
        notices.push_back(std::string(" Hinweis: ") + ContestConfigFileName +
                          " nicht gefunden, es gilt die Grundeinstellung.");
    }
    const ContestConfigRead config = ReadContestConfigFile(directory);
    state->Config = config.Config;
    if (config.Fault)
        notices.push_back(ConfigIncompleteMessage(*config.Fault));
    for (const IncompleteRead& catalogue : ReadKFactorCatalogues(*state, directory))
        notices.push_back(CatalogueIncompleteMessage(catalogue));
    if (!state->CataloguesLoaded)
        notices.emplace_back(NoCatalogueMessage);

    // Rounds given by the caller win, and the saved ones are then not read at all. Past this block
    // rounds holds a value, so the dereferences below need no check.
    if (!rounds) {
        const SaveState saved = ReadSaveState(directory);
        rounds = CountedRounds{saved.CompulsoryRoundsFlown, saved.FreeRoundsFlown};
    }
    state->SheetInput.CompulsoryRoundsFlown = rounds->compulsory;
    state->SheetInput.FreeRoundsFlown = rounds->free;
    return state;
}

std::unique_ptr<ContestState> ReadContestWithSettings(const QString& directory,
                                                      const std::string& contestFile,
                                                      std::optional<CountedRounds> rounds,
                                                      std::vector<std::string>& notices) {
    std::unique_ptr<ContestState> state = ReadContestSettings(directory, rounds, notices);
    const FileStatus loaded = LoadContestFile(*state, contestFile);
    if (!loaded || !loaded.message.empty())
        notices.push_back(loaded.message);  // the failure, or the notice of a load
    if (!loaded)
        return nullptr;
    // Loading computes only on a scratch copy to check the values, so until this call the table
    // holds the totals as the file gave them.
    RecomputeAllParticipants(*state);
    return state;
}

}  // namespace qm7
