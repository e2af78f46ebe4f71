// The player record as stored under "PlayerData": read, and what reads writes back the same.
#include "data/player_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    PlayerData record;
    std::string error;
    if (!PlayerData::Parse(text, record, error)) {
        if (error.empty()) FuzzSupport::Fail("a refused record without a reason");
        return 0;
    }
    std::string dumped = record.Dump();
    PlayerData again;
    if (!PlayerData::Parse(dumped, again, error)) FuzzSupport::Fail("a record read cannot read its own text: " + error);
    if (again.Dump() != dumped) FuzzSupport::Fail("a record changes on a second round");
    return 0;
}
