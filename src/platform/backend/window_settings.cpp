/*
 * Turns the window's settings into one JSON string under a single key and back, checking each
 * field on loading so that a damaged one falls back to its default.
 */
#include "platform/backend/window_settings.h"
#include "platform/core/log.h"
#include "platform/core/prefs.h"
#include <nlohmann/json.hpp>

namespace eng {

namespace {
constexpr int MAX_SIDE = 16384;
}

WindowSettings WindowSettings::Load() {
    WindowSettings s;
    if (!Prefs::HasKey(KEY)) return s;
    // With exceptions off, malformed text gives a discarded value, which the object check below
    // turns away.
    nlohmann::json j = nlohmann::json::parse(Prefs::GetString(KEY), nullptr, false);
    if (!j.is_object()) {
        Log::Warning(std::string("the stored window settings (\"") + KEY + "\") cannot be read; the window starts as new");
        return s;
    }
    if (auto f = j.find("fullscreen"); f != j.end() && f->is_boolean()) s.fullscreen = f->get<bool>();
    auto side = [&](const char* name) {
        auto v = j.find(name);
        return v != j.end() && v->is_number_integer() && *v > 0 && *v <= MAX_SIDE ? v->get<int>() : 0;
    };
    s.width = side("width");
    s.height = side("height");
    // A size counts only as a pair: a width of 800 with a bad height becomes 0 by 0.
    if (!s.width || !s.height) s.width = s.height = 0;
    return s;
}

void WindowSettings::Keep() const {
    nlohmann::json j = {{"fullscreen", fullscreen}, {"width", width}, {"height", height}};
    Prefs::SetString(KEY, j.dump());
}

}  // namespace eng
