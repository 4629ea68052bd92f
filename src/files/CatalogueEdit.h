// Writing an edited pair of K-factor catalogues, and the configuration and the contest
// file with them where entries moved, all or nothing.
#pragma once

#include <QString>
#include <vector>

#include "ContestModel.h"
#include "FileStatus.h"
#include "KFactorCatalogueReader.h"

namespace qm7 {

// Writes an edited catalogue pair: bau_koeff.ini and flug_koeff.ini in catalogueDirectory
// (a file that already says the same is left alone), the references renumbered where entries
// moved (then qm7.ini in configDirectory and the open contest file are written too, only if
// their bytes change), and the catalogues read into state anew. On any failure nothing
// changes (old bytes written back where one file was already written) and the status carries
// a German message.
FileStatus ApplyCatalogueEdit(ContestState& state, const CatalogueRead& build,
                              const CatalogueRead& flight, const std::vector<int>& buildPositions,
                              const std::vector<int>& flightPositions,
                              const QString& catalogueDirectory, const QString& configDirectory);

}  // namespace qm7
