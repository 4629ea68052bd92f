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

// Parses catalogue entries after the multiplier line; false on a malformed number.
// Entries read before a failure stay in the arrays; count is set only on success.
bool ParseCatalogueEntries(const std::string& bytes, int maxEntries, TKFactorCatalogue& catalogue,
                           double& multiplier, double* roundMultiplier);

}  // namespace qm7
