// Writes a K-factor catalogue ("bau_koeff.ini", "flug_koeff.ini") in the format its reader
// takes: the title line, the multiplier line (the flight catalogue with its round
// multiplier), then one line an entry: number, K value, name; Windows-1252, CR LF.
#pragma once

#include <QString>
#include <optional>
#include <string>

#include "FileStatus.h"
#include "KFactorCatalogueReader.h"

namespace qm7 {

// Why catalogue cannot be written to the file named (BuildCatalogueFileName or
// FlightCatalogueFileName) as it stands (German, UTF-8), or none.
std::optional<std::string> CatalogueProblem(const CatalogueRead& catalogue,
                                            const std::string& fileName);

// The bytes of the file named for catalogue (which CatalogueProblem accepts). A number is
// written as the shortest text that reads back as the same value, a multiplier with at
// least one decimal ("1.0").
std::string FormatCatalogue(const CatalogueRead& catalogue, const std::string& fileName);

// Writes the file named in directory atomically. A file that already reads as catalogue
// is left alone, byte for byte; a catalogue with a problem is refused with its message
// and nothing is written.
FileStatus WriteCatalogue(const CatalogueRead& catalogue, const QString& directory,
                          const std::string& fileName);

}  // namespace qm7
