// The shipped lists (levels, items, store steps, win rewards) read as a modified install would
// give them: read, what reads writes back the same, and a level's strings give finite numbers.
#include "data/item_data.h"
#include "data/json_list.h"
#include "data/level.h"
#include "data/shop_data.h"
#include "data/wind_reward_data.h"
#include "fuzz_support.h"
#include <cmath>

#if defined(CATALOGUE_LEVEL_DATA)
using Record = Level;
#elif defined(CATALOGUE_ITEM_DATA)
using Record = ItemData;
#elif defined(CATALOGUE_SHOP_DATA)
using Record = ShopData;
#else
using Record = WindRewardData;
#endif

namespace {
[[maybe_unused]] void Use(const Level& level) {
    for (const Milestone& m : level.Milestone())
        if (!std::isfinite(m.distance)) FuzzSupport::Fail("a milestone at no distance");
    for (const auto& scan : level.EnermyData())
        for (float v : scan)
            if (!std::isfinite(v)) FuzzSupport::Fail("a scan number that is not finite");
}
template <class T>
void Use(const T&) {}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    std::vector<Record> records;
    std::string error;
    if (!JsonList::Parse(text, records, error)) {
        if (error.empty()) FuzzSupport::Fail("a refused list without a reason");
        return 0;
    }
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Record& r : records) {
        Use(r);
        out.push_back(r.ToJson());
    }
    std::vector<Record> again;
    // Floats written back may round differently; the second round must be exact.
    std::string first = out.dump();
    if (!JsonList::Parse(first, again, error)) FuzzSupport::Fail("a list read cannot read its own text: " + error);
    nlohmann::ordered_json second = nlohmann::ordered_json::array();
    for (const Record& r : again) second.push_back(r.ToJson());
    if (second.dump() != first) FuzzSupport::Fail("a list changes on a second round");
    return 0;
}
