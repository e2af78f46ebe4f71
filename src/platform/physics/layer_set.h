#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// A set of object layers (0..31) as bits; converts to the mask that ray casts take.
struct LayerSet {
    uint32_t value = 0;

    constexpr LayerSet() = default;
    constexpr LayerSet(uint32_t v) : value(v) {}
    constexpr operator uint32_t() const { return value; }

    static constexpr uint32_t ALL = 0xFFFFFFFFu;

    static uint32_t GetMask(std::initializer_list<int> layers);
    // Names must have been given to layers with SetLayerName.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static void SetLayerName(int layer, const std::string& name);
    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
};

}  // namespace eng
