// Reads the K-factor catalogues "bau_koeff.ini" and "flug_koeff.ini" with their
// multipliers. A file that is missing or holds a malformed number does not count as
// read, and CataloguesLoaded stays false; a file that exists but could not be read whole
// is reported beside what was read.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "ContestModel.h"
#include "IncompleteRead.h"

namespace qm7 {

inline constexpr const char* BuildCatalogueFileName = "bau_koeff.ini";
inline constexpr const char* FlightCatalogueFileName = "flug_koeff.ini";

// Reads both catalogues from directory (empty: the current directory), unless they
// are already loaded. Returns the files of this read that exist but could not be read
// whole (none when nothing was read).
std::vector<IncompleteRead> ReadKFactorCatalogues(ContestState& state,
                                                  const QString& directory = QString());

// The message for a catalogue that could not be read whole.
std::string CatalogueIncompleteMessage(const IncompleteRead& read);

// One catalogue file as read: its entries and multipliers, and whether it was read whole.
struct CatalogueRead {
    std::string Title;            // the first line's free text
    TKFactorCatalogue Catalogue;  // Count stays 0 unless Complete
    double Multiplier = 1.0;
    double RoundMultiplier = 1.0;  // the flight catalogue's second multiplier
    bool Complete = false;         // false on a malformed number
    // Where the bytes stopped being read as they stand: a malformed number, the end of
    // the file where a value was due, a last line without its line end. FileName stays
    // empty.
    std::optional<IncompleteRead> Fault;
};

// Parses a catalogue file: a title line, the multiplier line (with the round multiplier
// for the flight catalogue), then up to maxEntries entries. Entries and multipliers read
// before a malformed number stay in the result.
CatalogueRead ParseCatalogue(const std::string& bytes, int maxEntries, bool withRoundMultiplier);

// Reads one catalogue file from directory as ReadKFactorCatalogues does: a file that cannot
// be read counts as an empty, incomplete one (a missing one without a fault), one that
// exists is reported under its name.
CatalogueRead ReadCatalogueFile(const QString& directory, const char* fileName, int maxEntries,
                                bool withRoundMultiplier);

}  // namespace qm7
