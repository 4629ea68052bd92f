// Fuzz target of the K-factor catalogue reader. The first byte picks the build
// catalogue (20 entries, one multiplier) or the flight catalogue (40 entries, two).
// Every value read is finite and the count lies in its range; a failed read has no
// count. A catalogue read is written back by the program's writer and read again to
// exactly the same numbers, values and texts; lines after it leave those entries as
// they are.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzCheck.h"
#include "KFactorCatalogueReader.h"
#include "KFactorCatalogueWriter.h"

using namespace qm7;

namespace {

struct Catalogue {
    TKFactorCatalogue entries;
    double multiplier = 1.0;
    double roundMultiplier = 1.0;
};

struct Reading {
    bool flight;
    int maxEntries;
};

bool Parse(const Reading& reading, const std::string& bytes, Catalogue& c) {
    const auto read =
        std::make_unique<CatalogueRead>(ParseCatalogue(bytes, reading.maxEntries, reading.flight));
    c.entries = read->Catalogue;
    c.multiplier = read->Multiplier;
    c.roundMultiplier = read->RoundMultiplier;
    return read->Complete;
}

// Reals are compared bit for bit, so that a lost sign of zero shows too.
bool Same(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// The multipliers read and the entries 1..count agree.
bool SameUpTo(const Reading& reading, const Catalogue& a, const Catalogue& b, int count) {
    if (!Same(a.multiplier, b.multiplier) ||
        (reading.flight && !Same(a.roundMultiplier, b.roundMultiplier))) {
        return false;
    }
    for (int k = 1; k <= count; ++k) {
        if (a.entries.Numbers[k] != b.entries.Numbers[k] ||
            !Same(a.entries.KValues[k], b.entries.KValues[k]) ||
            a.entries.Names[k] != b.entries.Names[k]) {
            return false;
        }
    }
    return true;
}

bool SameRead(const Reading& reading, const Catalogue& a, const Catalogue& b) {
    return a.entries.Count == b.entries.Count && SameUpTo(reading, a, b, a.entries.Count);
}

bool AllFinite(const Catalogue& c) {
    if (!std::isfinite(c.multiplier) || !std::isfinite(c.roundMultiplier))
        return false;
    for (double k : c.entries.KValues) {
        if (!std::isfinite(k))
            return false;
    }
    return true;
}

// The catalogue as the program writes its file.
std::string WriteCatalogue(const Reading& reading, const Catalogue& c) {
    CatalogueRead file;
    file.Title = "Koeffizienten";
    file.Catalogue = c.entries;
    file.Multiplier = c.multiplier;
    file.RoundMultiplier = c.roundMultiplier;
    return FormatCatalogue(file, reading.flight ? FlightCatalogueFileName : BuildCatalogueFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const bool flight = (data[0] & 1) != 0;
    const Reading reading{flight, flight ? MaxCatalogueEntries : MaxBuildCatalogueEntries};
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Fresh arrays, as the program has them before its first read.
    auto fresh = std::make_unique<Catalogue>();
    const bool read = Parse(reading, bytes, *fresh);
    FUZZ_CHECK(AllFinite(*fresh));
    if (read) {
        FUZZ_CHECK(fresh->entries.Count >= 0 && fresh->entries.Count <= reading.maxEntries);
        for (int k = 1; k <= fresh->entries.Count; ++k) {
            FUZZ_CHECK(fresh->entries.Names[k].find_first_of("\r\n") == std::string::npos);
        }
    } else {
        FUZZ_CHECK(fresh->entries.Count == 0);
    }

    if (!read)
        return 0;

    const std::string written = WriteCatalogue(reading, *fresh);
    auto reread = std::make_unique<Catalogue>();
    FUZZ_CHECK(Parse(reading, written, *reread));
    FUZZ_CHECK(SameRead(reading, *reread, *fresh));

    // More lines after the written ones: the entries written are read as before, also
    // when a later line is malformed, and a full catalogue reads no further.
    const std::string followed = written + bytes;
    auto longer = std::make_unique<Catalogue>();
    const int count = fresh->entries.Count;
    if (Parse(reading, followed, *longer)) {
        FUZZ_CHECK(longer->entries.Count >= count && longer->entries.Count <= reading.maxEntries);
    } else {
        FUZZ_CHECK(count < reading.maxEntries);
    }
    FUZZ_CHECK(SameUpTo(reading, *longer, *fresh, count));
    if (count == reading.maxEntries)
        FUZZ_CHECK(SameRead(reading, *longer, *fresh));
    return 0;
}
