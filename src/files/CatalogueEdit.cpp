/*
 * Commits an edited build and flight catalogue together with the configuration and contest file
 * that refer to their entries. The work runs on a heap copy of the state: references are
 * renumbered there, the files are written one after another, and the catalogues are read back from
 * disk. Each target is remembered by the rollback before it is written, so a failure at a later
 * step can put back what was already replaced. The caller's state is assigned only at the very
 * end, so a failed call leaves it as it was.
 */
#include "CatalogueEdit.h"

#include <memory>

#include "AtomicSave.h"
#include "CatalogueUse.h"
#include "ContestConfigReader.h"
#include "ContestConfigWriter.h"
#include "ContestFile.h"
#include "FileAccess.h"
#include "FileRollback.h"
#include "KFactorCatalogueWriter.h"

namespace qm7 {

namespace {

// Compares only the 1-based slots in use, with the count clamped so the loop stays within
// 1..MaxParticipants. The count comes from before alone, so after must hold the same participants
// in the same slots.
bool TableChanged(const ContestState& before, const ContestState& after) {
    const int count = std::clamp(before.ParticipantCount, 0, MaxParticipants);
    for (int n = 1; n <= count; ++n) {
        if (!(before.Participants[n] == after.Participants[n]))
            return true;
    }
    return false;
}

}  // namespace

FileStatus ApplyCatalogueEdit(ContestState& state, const CatalogueRead& build,
                              const CatalogueRead& flight, const std::vector<int>& buildPositions,
                              const std::vector<int>& flightPositions,
                              const QString& catalogueDirectory, const QString& configDirectory) {
    // Both catalogues are checked before the first write, so a refusal here needs no rollback.
    for (const auto& [catalogue, fileName] :
         {std::pair{&build, BuildCatalogueFileName}, std::pair{&flight, FlightCatalogueFileName}}) {
        if (const std::optional<std::string> problem = CatalogueProblem(*catalogue, fileName))
            return FileStatus::Failure(*problem);
    }

    // The state as it will be, held apart until every file is written.
    auto next = std::make_unique<ContestState>(state);
    RenumberCatalogueReferences(*next, CatalogueKind::Build, buildPositions);
    RenumberCatalogueReferences(*next, CatalogueKind::Flight, flightPositions);
    const bool configChanged = !(next->Config == state.Config);
    // Without an open contest file there is nothing to write, but the renumbered table still
    // reaches the caller through next.
    const bool tableChanged = state.ContestFileOpen && TableChanged(state, *next);

    FileRollback rollback;
    const auto failed = [&rollback](FileStatus status) {
        rollback.Restore();
        return status;
    };
    for (const char* fileName : {BuildCatalogueFileName, FlightCatalogueFileName}) {
        rollback.Remember(PathIn(catalogueDirectory, QString::fromLatin1(fileName)), fileName);
    }
    if (FileStatus status = WriteCatalogue(build, catalogueDirectory, BuildCatalogueFileName);
        !status)
        return failed(status);
    if (FileStatus status = WriteCatalogue(flight, catalogueDirectory, FlightCatalogueFileName);
        !status)
        return failed(status);
    if (configChanged) {
        rollback.Remember(PathIn(configDirectory, QString::fromLatin1(ContestConfigFileName)),
                          ContestConfigFileName);
        if (FileStatus status = WriteContestConfig(next->Config, configDirectory); !status)
            return failed(status);
    }
    if (tableChanged) {
        rollback.Remember(LocalPath(state.ContestFileName), state.ContestFileName);
        // The K values stay, so the table is written as it stands: only the K indices change.
        if (FileStatus status = WriteContestFile(*next); !status)
            return failed(status);
        // The whole table has just gone to the file, including edits that were unsaved before this
        // call.
        next->TableUnsaved = false;
        ++next->FileVersion;
    }

    // Cleared first because the copy inherits the old flag: a leftover true would hide a failed
    // read.
    next->CataloguesLoaded = false;
    const std::vector<IncompleteRead> incomplete = ReadKFactorCatalogues(*next, catalogueDirectory);
    if (!next->CataloguesLoaded) {
        return failed(FileStatus::Failure(incomplete.empty()
                                              ? ReadErrorMessage(BuildCatalogueFileName)
                                              : CatalogueIncompleteMessage(incomplete.front())));
    }
    state = std::move(*next);
    return FileStatus::Success();
}

}  // namespace qm7
