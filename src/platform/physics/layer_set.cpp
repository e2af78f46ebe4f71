/*
 * Keeps a table of 32 layer names and turns layer numbers or names into bit masks. Names resolve
 * through the table first, and a bad entry is logged and skipped, so the rest of the mask still
 * counts.
 */
#include "platform/physics/layer_set.h"
#include "platform/core/engine_context.h"
#include "platform/core/log.h"
#include <array>

namespace eng {

namespace {
constexpr int LAYER_COUNT = 32;
struct State {
    // Layer 0 starts out named; the others hold empty strings.
    std::array<std::string, LAYER_COUNT> names{"Default"};
};
const EngineContext::Slot<State> state;
std::array<std::string, LAYER_COUNT>& Names() { return state.Get().names; }
bool ValidLayer(int layer) { return layer >= 0 && layer < LAYER_COUNT; }
}  // namespace

uint32_t LayerSet::GetMask(std::initializer_list<int> layers) {
    uint32_t mask = 0;
    for (int l : layers) {
        if (!ValidLayer(l)) {
            Log::Warning("layer " + std::to_string(l) + " is out of range 0..31; left out of the mask");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; a repeated layer changes nothing.
        mask |= 1u << l;
    }
    return mask;
}

uint32_t LayerSet::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0) {
            Log::Warning("no layer is named \"" + std::string(n) + "\"; left out of the mask");
            continue;
        }
        mask |= 1u << l;
    }
    return mask;
}

void LayerSet::SetLayerName(int layer, const std::string& name) {
    if (!ValidLayer(layer)) {
        Log::Warning("layer " + std::to_string(layer) + " is out of range 0..31; name \"" + name + "\" ignored");
        return;
    }
    Names()[layer] = name;
}

int LayerSet::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    auto& names = Names();
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerSet::LayerToName(int layer) { return ValidLayer(layer) ? Names()[layer] : std::string(); }

}  // namespace eng
