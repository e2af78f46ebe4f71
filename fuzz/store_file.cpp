// prefs.json as found in the data folder: after a start and a save, the file's bytes are kept
// (in place or set aside), or every value in it reads back from the new file.
#include "fuzz_support.h"
#include "platform/core/file_store.h"
#include <nlohmann/json.hpp>

using namespace eng;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = FuzzSupport::Text(data, size);
    const std::string& dir = FuzzSupport::FreshFolder();
    std::string path = dir + "/prefs.json";
    FuzzSupport::Write(path, text);
    {
        FileStore store(dir);
        store.SetString("PlayerData", store.GetString("PlayerData") + "x");
        store.Save();
        store.Save();
    }
    if (FuzzSupport::KeptSomewhere(path, text)) return 0;
    // Replaced: only a readable object of strings may be, and nothing of it may be lost.
    auto original = nlohmann::json::parse(text, nullptr, false);
    if (!original.is_object()) FuzzSupport::Fail("an unreadable store file was replaced");
    FileStore after(dir);
    for (auto it = original.begin(); it != original.end(); ++it) {
        if (!it.value().is_string()) FuzzSupport::Fail("a value that is not a string was dropped: " + it.key());
        std::string want = it.value().get<std::string>() + (it.key() == "PlayerData" ? "x" : "");
        if (after.GetString(it.key(), "(missing)") != want) FuzzSupport::Fail("a stored value changed: " + it.key());
    }
    return 0;
}
