// Fuzz target of the configuration reader: any bytes give a configuration whose counts
// lie in their ranges.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ContestConfigReader.h"
#include "FuzzCheck.h"

using namespace qm7;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    TContestConfig config;
    ParseContestConfig(config, &bytes);
    FUZZ_CHECK(config.BuildEnabled >= 0 && config.BuildEnabled <= 1);
    for (int rounds : {config.CompulsoryRounds, config.FreeRounds}) {
        FUZZ_CHECK(rounds >= 0 && rounds <= MaxRounds);
    }
    for (int items : {config.BuildItems, config.CompulsoryItems, config.FreeItems}) {
        FUZZ_CHECK(items >= 1 && items <= MaxItems);
    }
    for (int judges : {config.BuildJudges, config.CompulsoryJudges, config.FreeJudges}) {
        FUZZ_CHECK(judges >= 1 && judges <= MaxJudges);
    }
    return 0;
}
