#include "KFactorCatalogueReader.h"

#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

CatalogueRead ParseCatalogue(const std::string& bytes, int maxEntries, bool withRoundMultiplier) {
    CatalogueRead read;
    TextReader reader(bytes);
    reader.SkipLine();
    if (!reader.ReadReal(read.Multiplier))
        return read;
    if (withRoundMultiplier && !reader.ReadReal(read.RoundMultiplier))
        return read;
    reader.SkipLine();

    TKFactorCatalogue& catalogue = read.Catalogue;
    int k = 0;
    while (!reader.AtEnd() && k < maxEntries) {
        ++k;
        if (!reader.ReadInt(catalogue.Numbers[k]))
            return read;
        if (!reader.ReadReal(catalogue.KValues[k]))
            return read;
        reader.SkipSeparator();
        catalogue.Names[k] = reader.ReadText();
        reader.SkipLine();
    }
    catalogue.Count = k;
    read.Complete = true;
    return read;
}

namespace {

// A file that cannot be read counts as an empty, incomplete one.
CatalogueRead ReadCatalogueFile(const QString& path, int maxEntries, bool withRoundMultiplier) {
    const std::optional<std::string> bytes = ReadWholeFile(path);
    return bytes ? ParseCatalogue(*bytes, maxEntries, withRoundMultiplier) : CatalogueRead{};
}

}  // namespace

void ReadKFactorCatalogues(ContestState& state, const QString& directory) {
    if (state.CataloguesLoaded)
        return;

    const CatalogueRead build =
        ReadCatalogueFile(PathIn(directory, QString::fromLatin1(BuildCatalogueFileName)),
                          MaxBuildCatalogueEntries, false);
    state.BuildCatalogue = build.Catalogue;
    state.BuildMultiplier = build.Multiplier;

    const CatalogueRead flight = ReadCatalogueFile(
        PathIn(directory, QString::fromLatin1(FlightCatalogueFileName)), MaxCatalogueEntries, true);
    state.CompulsoryCatalogue = flight.Catalogue;
    state.CompulsoryMultiplier = flight.Multiplier;
    state.RoundMultiplier = flight.RoundMultiplier;
    // The free rounds fly from the same catalogue; an incomplete one leaves them empty.
    state.FreeCatalogue = flight.Complete ? flight.Catalogue : TKFactorCatalogue{};
    state.FreeMultiplier = flight.Complete ? flight.Multiplier : 1.0;
    const bool buildRead = build.Complete;
    const bool flightRead = flight.Complete;
    state.CataloguesLoaded = buildRead && flightRead;
}

}  // namespace qm7
