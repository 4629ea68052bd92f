#include "KFactorCatalogueReader.h"

#include "FileAccess.h"
#include "TextReader.h"

namespace qm7 {

bool ParseCatalogueEntries(const std::string& bytes, int maxEntries, TKFactorCatalogue& catalogue,
                           double& multiplier, double* roundMultiplier) {
    TextReader reader(bytes);
    reader.SkipLine();
    if (!reader.ReadReal(multiplier)) return false;
    if (roundMultiplier != nullptr && !reader.ReadReal(*roundMultiplier)) return false;
    reader.SkipLine();

    int k = 0;
    while (!reader.AtEnd() && k < maxEntries) {
        ++k;
        if (!reader.ReadInt(catalogue.Numbers[k])) return false;
        if (!reader.ReadReal(catalogue.KValues[k])) return false;
        reader.SkipSeparator();
        catalogue.Names[k] = reader.ReadText();
        reader.SkipLine();
    }
    catalogue.Count = k;
    return true;
}

namespace {

bool ReadCatalogueFile(const QString& path, int maxEntries, TKFactorCatalogue& catalogue,
                       double& multiplier, double* roundMultiplier) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    return ParseCatalogueEntries(bytes, maxEntries, catalogue, multiplier, roundMultiplier);
}

}  // namespace

void ReadKFactorCatalogues(ContestState& state, const QString& directory) {
    if (state.CataloguesLoaded) return;

    for (TKFactorCatalogue* catalogue :
         {&state.BuildCatalogue, &state.CompulsoryCatalogue, &state.FreeCatalogue}) {
        catalogue->KValues.Fill(0.0);
        catalogue->Count = 0;
    }
    state.BuildMultiplier = 1.0;
    state.CompulsoryMultiplier = 1.0;
    state.FreeMultiplier = 1.0;
    state.RoundMultiplier = 1.0;

    const bool buildRead =
        ReadCatalogueFile(PathIn(directory, QString::fromLatin1(BuildCatalogueFileName)),
                          MaxBuildCatalogueEntries, state.BuildCatalogue, state.BuildMultiplier,
                          nullptr);

    const bool flightRead = ReadCatalogueFile(
        PathIn(directory, QString::fromLatin1(FlightCatalogueFileName)), MaxCatalogueEntries,
        state.CompulsoryCatalogue, state.CompulsoryMultiplier, &state.RoundMultiplier);
    if (flightRead) {
        // The free rounds fly from the same catalogue.
        state.FreeCatalogue = state.CompulsoryCatalogue;
        state.FreeMultiplier = state.CompulsoryMultiplier;
    }

    state.CataloguesLoaded = buildRead && flightRead;
}

}  // namespace qm7
