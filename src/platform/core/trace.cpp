/*
 * Turns events into JSON objects stamped with game time and frame number, then writes them as
 * lines to a stream, keeps them in memory, or both. With neither in use, Emit returns before
 * building anything.
 */
#include "platform/core/trace.h"
#include <nlohmann/json.hpp>
#include "platform/core/time.h"
#include <cmath>
#include <fstream>
#include <iostream>

namespace eng {

namespace {
// Points at standard output, a caller's stream or the stream held by `file`; only the last is
// owned here.
std::ostream* out = nullptr;
std::unique_ptr<std::ofstream> file;
bool capture = false;
std::vector<Trace::Json> captured;

// Game seconds rounded to the frame's microsecond, so traces compare byte for byte.
double RoundedTime() { return std::round(Time::time() * 1e6) / 1e6; }
}  // namespace

bool Trace::Enabled() { return out != nullptr || capture; }

void Trace::Emit(const std::string& ev) { Emit(ev, Json::object()); }

void Trace::Emit(const std::string& ev, const Json& fields) {
    if (!Enabled()) return;
    Json line = Json::object();
    line["t"] = RoundedTime();
    line["frame"] = Time::frameCount();
    line["ev"] = ev;
    // A field named t, frame or ev overwrites the stamped value in its place.
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    if (out) {
        *out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        // State events are pushed out at once; other lines may sit in the buffer until a flush.
        if (ev == "state") out->flush();
    }
    if (capture) captured.push_back(std::move(line));
}

void Trace::OpenFile(const std::string& path) {
    Close();
    if (path == "-") {
        out = &std::cout;
        return;
    }
    file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        file.reset();
        std::cerr << "[error] cannot write trace file " << path << '\n';
        return;
    }
    out = file.get();
}

void Trace::OpenStream(std::ostream* o) { Close(); out = o; }

void Trace::Close() {
    // Flushed before `file` is released, because `out` may point at that very stream.
    if (out) out->flush();
    out = nullptr;
    file.reset();
}

void Trace::SetCapture(bool on) { capture = on; }
const std::vector<Trace::Json>& Trace::Captured() { return captured; }
std::vector<Trace::Json> Trace::Events(const std::string& ev) {
    std::vector<Json> r;
    for (auto& e : captured)
        if (e["ev"] == ev) r.push_back(e);
    return r;
}
void Trace::ClearCaptured() { captured.clear(); }

}  // namespace eng
