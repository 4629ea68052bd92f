// Reads the K-factor catalogues "bau_koeff.ini" and "flug_koeff.ini" with their
// multipliers. Errors are swallowed: a file that is missing or faulty does not count
// as read, and CataloguesLoaded stays false.
#pragma once

#include <QString>
#include <string>

#include "ContestModel.h"

namespace qm7 {

inline constexpr const char* BuildCatalogueFileName = "bau_koeff.ini";
inline constexpr const char* FlightCatalogueFileName = "flug_koeff.ini";

// Reads both catalogues from directory (empty: the current directory), unless they
// are already loaded.
void ReadKFactorCatalogues(ContestState& state, const QString& directory = QString());

// One catalogue file as read: its entries and multipliers, and whether it was read whole.
struct CatalogueRead {
    TKFactorCatalogue Catalogue;  // Count stays 0 unless Complete
    double Multiplier = 1.0;
    double RoundMultiplier = 1.0;  // the flight catalogue's second multiplier
    bool Complete = false;         // false on a malformed number
};

// Parses a catalogue file: a title line, the multiplier line (with the round multiplier
// for the flight catalogue), then up to maxEntries entries. Entries and multipliers read
// before a malformed number stay in the result.
CatalogueRead ParseCatalogue(const std::string& bytes, int maxEntries, bool withRoundMultiplier);

}  // namespace qm7
