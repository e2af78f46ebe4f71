/*
 * Loads skeleton files into shared read-only data and finds their parts by name. Load resolves the
 * path, tries the cache, and otherwise reads the text and hands it to Parse, which has
 * SkeletonJson fill a new object. The Find methods scan in order and return the first match, or -1
 * or nullptr when there is none.
 */
#include "platform/anim/skeleton_data.h"
#include "platform/anim/skeleton_json.h"
#include "platform/core/engine_context.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include <filesystem>
#include <map>

namespace eng {

namespace {
struct State {
    std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
};
const EngineContext::Slot<State> state;
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() { return state.Get().cache; }
}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
    namespace fs = std::filesystem;
    // The cache is keyed by the full path, so a relative path and the full path it resolves to
    // share one entry.
    std::string full = fs::path(path).is_absolute() ? path : Resources::PathOf(path);
    auto& cache = Cache();
    if (auto it = cache.find(full); it != cache.end()) return it->second;
    auto text = Resources::ReadBytes(full);
    if (!text) {
        Log::Error("cannot read skeleton file " + path);
        return nullptr;
    }
    auto data = Parse(*text, path);
    if (data) cache[full] = data;  // failures are retried, so a fixed file loads next time
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(const std::string& text, const std::string& source) {
    auto data = std::make_shared<SkeletonData>();
    // The file name without folder or extension: "units/knight.json" gives "knight".
    data->name = std::filesystem::path(source).stem().string();
    std::string error;
    if (!SkeletonJson::Read(text, *data, error)) {
        Log::Error("skeleton " + source + ": " + error);
        // A failed read may leave the object half filled, so it is dropped here and never reaches
        // a caller.
        return nullptr;
    }
    return data;
}

void SkeletonData::ClearCache() {
    // Only the cache's share is released; skeletons still holding the data keep it alive, and the
    // next Load reads the file again.
    if (State* s = state.Find()) s->cache.clear();
}

int SkeletonData::FindBoneIndex(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlotIndex(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return static_cast<int>(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view n) const {
    for (auto& s : skins)
        if (s.name() == n) return &s;
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

}  // namespace eng
