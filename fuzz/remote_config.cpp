// remote_config.json as found in the data folder: a fetch never crashes nor hangs; what it cannot
// read is kept byte for byte (in place or set aside) and the defaults stand; what it reads gives
// every key its value.
#include "fuzz_support.h"
#include "platform/core/engine.h"
#include "platform/services/local_remote_config_service.h"
#include <nlohmann/json.hpp>

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    const std::string& dir = FuzzSupport::FreshFolder();
    std::string path = dir + "/" + LocalRemoteConfigService::FILE_NAME;
    FuzzSupport::Write(path, text);
    if (!Engine::Booted()) Engine::Boot();
    LocalRemoteConfigService rc(dir);
    rc.SetDefaults({{"fuzz_default", "kept"}});
    rc.FetchAsync(nullptr);
    FetchStatus status = rc.LastFetchStatus();
    rc.Activate(nullptr);
    if (!FuzzSupport::KeptSomewhere(path, text)) FuzzSupport::Fail("the file's bytes were lost");
    if (status != FetchStatus::Success) {
        if (rc.GetValue("fuzz_default").value != "kept") FuzzSupport::Fail("a failed fetch lost the defaults");
        return 0;
    }
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        if (rc.Keys().size() != 1) FuzzSupport::Fail("an unreadable file gave keys");
        return 0;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string want = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
        if (rc.GetValue(it.key()).value != want) FuzzSupport::Fail("key " + it.key() + " read wrongly");
    }
    return 0;
}
