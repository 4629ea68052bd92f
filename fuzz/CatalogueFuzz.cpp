// Fuzz target of the K-factor catalogue reader. The first byte picks the build
// catalogue (20 entries, one multiplier) or the flight catalogue (40 entries, two).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "KFactorCatalogueReader.h"

using namespace qm7;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool flight = (data[0] & 1) != 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto catalogue = std::make_unique<TKFactorCatalogue>();
    double multiplier = 1.0;
    double roundMultiplier = 1.0;
    const int maxEntries = flight ? MaxCatalogueEntries : MaxBuildCatalogueEntries;
    if (ParseCatalogueEntries(bytes, maxEntries, *catalogue, multiplier,
                              flight ? &roundMultiplier : nullptr)) {
        FUZZ_CHECK(catalogue->Count >= 0 && catalogue->Count <= maxEntries);
    } else {
        FUZZ_CHECK(catalogue->Count == 0);
    }
    return 0;
}
