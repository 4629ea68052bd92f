#include "KFactorCatalogueReader.h"

#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

namespace {

// Notes the first place where the bytes stop being read as they stand.
void NoteFault(CatalogueRead& read, const TextReader& reader, const char* reason) {
    if (!read.Fault)
        read.Fault = IncompleteRead{std::string(), reader.LineNumber(), reason};
}

// A value due where only the end of the file is left reads as 0 (the fallback), noted.
bool ReadDueReal(CatalogueRead& read, TextReader& reader, double& value) {
    if (reader.OnlyBlanksLeft())
        NoteFault(read, reader, EndsEarlyReason);
    if (reader.ReadReal(value))
        return true;
    NoteFault(read, reader, MalformedNumberReason);
    return false;
}

}  // namespace

CatalogueRead ParseCatalogue(const std::string& bytes, int maxEntries, bool withRoundMultiplier) {
    CatalogueRead read;
    TextReader reader(bytes);
    if (bytes.empty())
        NoteFault(read, reader, EmptyFileReason);
    read.Title = reader.ReadText();
    reader.SkipLine();
    if (!ReadDueReal(read, reader, read.Multiplier))
        return read;
    if (withRoundMultiplier && !ReadDueReal(read, reader, read.RoundMultiplier))
        return read;
    reader.SkipLine();

    TKFactorCatalogue& catalogue = read.Catalogue;
    int k = 0;
    while (!reader.AtEnd() && k < maxEntries) {
        ++k;
        // Empty lines at the end count as entries of their own, as ever, without a fault.
        const bool emptyLine = reader.OnlyBlanksLeft();
        if (!reader.ReadInt(catalogue.Numbers[k])) {
            NoteFault(read, reader, MalformedNumberReason);
            return read;
        }
        if (emptyLine ? !reader.ReadReal(catalogue.KValues[k])
                      : !ReadDueReal(read, reader, catalogue.KValues[k]))
            return read;
        reader.SkipSeparator();
        catalogue.Names[k] = reader.ReadText();
        reader.SkipLine();
    }
    if (reader.AtEnd() && reader.LastLineUnended())
        NoteFault(read, reader, CutLineReason);
    catalogue.Count = k;
    read.Complete = true;
    return read;
}

// A file that cannot be read counts as an empty, incomplete one; one that exists is
// reported from its first line.
CatalogueRead ReadCatalogueFile(const QString& directory, const char* fileName, int maxEntries,
                                bool withRoundMultiplier) {
    const FileRead file = ReadRegularFile(PathIn(directory, QString::fromLatin1(fileName)));
    CatalogueRead read;
    if (file.outcome == ReadOutcome::Read) {
        read = ParseCatalogue(file.bytes.toStdString(), maxEntries, withRoundMultiplier);
    } else if (const std::optional<std::string> reason = UnreadFileReason(file.outcome)) {
        read.Fault = IncompleteRead{std::string(), 1, *reason};
    }
    if (read.Fault)
        read.Fault->FileName = fileName;
    return read;
}

std::string CatalogueIncompleteMessage(const IncompleteRead& read) {
    return IncompleteReadMessage(read, "Was ab dieser Zeile steht, fehlt in der Wertung.");
}

std::vector<IncompleteRead> ReadKFactorCatalogues(ContestState& state, const QString& directory) {
    if (state.CataloguesLoaded)
        return {};

    const CatalogueRead build =
        ReadCatalogueFile(directory, BuildCatalogueFileName, MaxBuildCatalogueEntries, false);
    state.BuildCatalogue = build.Catalogue;
    state.BuildMultiplier = build.Multiplier;

    const CatalogueRead flight =
        ReadCatalogueFile(directory, FlightCatalogueFileName, MaxCatalogueEntries, true);
    state.CompulsoryCatalogue = flight.Catalogue;
    state.CompulsoryMultiplier = flight.Multiplier;
    state.RoundMultiplier = flight.RoundMultiplier;
    // The free rounds fly from the same catalogue; an incomplete one leaves them empty.
    state.FreeCatalogue = flight.Complete ? flight.Catalogue : TKFactorCatalogue{};
    state.FreeMultiplier = flight.Complete ? flight.Multiplier : 1.0;
    const bool buildRead = build.Complete;
    const bool flightRead = flight.Complete;
    state.CataloguesLoaded = buildRead && flightRead;

    std::vector<IncompleteRead> incomplete;
    for (const CatalogueRead* read : {&build, &flight}) {
        if (read->Fault)
            incomplete.push_back(*read->Fault);
    }
    return incomplete;
}

}  // namespace qm7
