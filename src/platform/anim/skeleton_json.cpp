/*
 * Parses JSON text into a SkeletonData, checking types, names and key order on the way. Read takes
 * the sections in order of dependence: bones, then slots, which name bones, then skins, which name
 * slots, then animations, which name both, and last the start animation. The helpers throw
 * FormatError with the place of the fault, such as bones[2].parent, and Read turns that into an
 * error string and false. After a failure the output may be partly filled, so the caller must
 * discard it.
 */
#include "platform/anim/skeleton_json.h"
#include "platform/anim/skeleton_data.h"
#include <nlohmann/json.hpp>
#include <algorithm>
#include <stdexcept>

namespace eng {

using nlohmann::json;

namespace {
// Marks faults found by this reader's own checks, as opposed to the library's json::exception.
// Read catches both.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Being noreturn lets functions such as Stepped end in a call to it without returning a value.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw FormatError(where + ": " + what); }

// A null value counts as absent, so an optional field set to null takes its fallback and a
// required one is reported missing. The result points into the parsed document and is valid only
// while that lives.
const json* Field(const json& obj, const char* key) {
    auto it = obj.find(key);
    return it == obj.end() || it->is_null() ? nullptr : &*it;
}

// The fallback covers a missing value only; one of the wrong type fails instead of being silently
// replaced.
float Number(const json& obj, const char* key, float fallback, const std::string& where) {
    const json* v = Field(obj, key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(where + "." + key, "expected a number");
    return v->get<float>();
}

float RequiredNumber(const json& obj, const char* key, const std::string& where) {
    // Checked before Number is called, so the 0 passed there as a fallback is never used.
    if (!Field(obj, key)) Fail(where, std::string("missing \"") + key + "\"");
    return Number(obj, key, 0, where);
}

std::string Text(const json& obj, const char* key, const std::string& fallback, const std::string& where) {
    const json* v = Field(obj, key);
    if (!v) return fallback;
    if (!v->is_string()) Fail(where + "." + key, "expected a string");
    return v->get<std::string>();
}

// Returns `v` so that a check can wrap the initialiser of a reference. The caller works out `ok`,
// which lets one helper serve every kind of test.
const json& Expect(const json& v, bool ok, const std::string& where, const char* kind) {
    if (!ok) Fail(where, std::string("expected ") + kind);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color ParseColor(const std::string& s, const std::string& where) {
    if (s.size() != 6 && s.size() != 8) Fail(where, "colour \"" + s + "\" is not RRGGBB or RRGGBBAA");
    // Alpha starts at 1, so six digits give an opaque colour.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < s.size() / 2; ++i) {
        int hi = HexDigit(s[2 * i]), lo = HexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0) Fail(where, "colour \"" + s + "\" is not hexadecimal");
        // Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502. So
        // "ff8000" becomes (1, 0.502, 0, 1).
        c[i] = (hi * 16 + lo) / 255.f;
    }
    return {c[0], c[1], c[2], c[3]};
}

// A key without a curve is linear. Any other unknown name fails, so a misspelling does not pass
// for linear.
bool Stepped(const json& key, const std::string& where) {
    std::string curve = Text(key, "curve", "linear", where);
    if (curve == "linear") return false;
    if (curve == "stepped") return true;
    Fail(where + ".curve", "unknown curve \"" + curve + "\" (linear or stepped)");
}

// Positions count from 0, so the third bone is reported as bones[2].
std::string Index(const std::string& where, size_t i) { return where + "[" + std::to_string(i) + "]"; }

// Key times: numbers, not negative, in order.
float KeyTime(const json& key, float previous, const std::string& where) {
    // A key without a time counts as time 0, which passes only while no earlier key has a later
    // time.
    float t = Number(key, "time", 0, where);
    if (t < 0) Fail(where + ".time", "negative time");
    // Equal times are allowed, so two keys at the same moment can make a value jump. Going
    // backwards is refused because the timelines search their times as a sorted list.
    if (t < previous) Fail(where + ".time", "keys out of time order");
    return t;
}

void ReadBones(const json& root, SkeletonData& d) {
    const json* bones = Field(root, "bones");
    if (!bones) Fail("bones", "missing (a skeleton needs at least one bone)");
    Expect(*bones, bones->is_array() && !bones->empty(), "bones", "a non-empty array");
    for (size_t i = 0; i < bones->size(); ++i) {
        std::string where = Index("bones", i);
        const json& b = Expect((*bones)[i], (*bones)[i].is_object(), where, "an object");
        BoneData bd;
        bd.name = Text(b, "name", "", where);
        if (bd.name.empty()) Fail(where, "missing \"name\"");
        // Names must be unique because slots, skins and animations refer to bones by name, and a
        // lookup would only ever find the first.
        if (d.FindBoneIndex(bd.name) >= 0) Fail(where, "second bone named \"" + bd.name + "\"");
        std::string parent = Text(b, "parent", "", where);
        if (!parent.empty()) {
            // Only bones already read can be found, and this one is added at the end of the loop,
            // so a bone cannot be its own ancestor. It also puts parents before children, which
            // Skeleton::UpdateWorldTransform relies on to finish in one pass. Without a parent the
            // index stays -1, which marks a root.
            bd.parent = d.FindBoneIndex(parent);
            if (bd.parent < 0) Fail(where + ".parent", "\"" + parent + "\" is not a bone listed before it");
        }
        bd.x = Number(b, "x", 0, where);
        bd.y = Number(b, "y", 0, where);
        bd.rotation = Number(b, "rotation", 0, where);
        bd.scaleX = Number(b, "scaleX", 1, where);
        bd.scaleY = Number(b, "scaleY", 1, where);
        bd.length = Number(b, "length", 0, where);
        d.bones.push_back(std::move(bd));
    }
}

void ReadSlots(const json& root, SkeletonData& d) {
    const json* slots = Field(root, "slots");
    // Slots are optional; a skeleton may consist of bones alone. The array order is kept, and it
    // becomes the draw order.
    if (!slots) return;
    Expect(*slots, slots->is_array(), "slots", "an array");
    for (size_t i = 0; i < slots->size(); ++i) {
        std::string where = Index("slots", i);
        const json& s = Expect((*slots)[i], (*slots)[i].is_object(), where, "an object");
        SlotData sd;
        sd.name = Text(s, "name", "", where);
        if (sd.name.empty()) Fail(where, "missing \"name\"");
        if (d.FindSlotIndex(sd.name) >= 0) Fail(where, "second slot named \"" + sd.name + "\"");
        std::string bone = Text(s, "bone", "", where);
        // Stored as an index, so the bones must be complete before slots are read.
        sd.bone = d.FindBoneIndex(bone);
        if (sd.bone < 0) Fail(where + ".bone", "no bone named \"" + bone + "\"");
        sd.color = ParseColor(Text(s, "color", "ffffffff", where), where + ".color");
        // Not checked against the skins, which are read later. A name that no skin provides draws
        // nothing.
        sd.attachment = Text(s, "attachment", "", where);
        d.slots.push_back(std::move(sd));
    }
}

void ReadSkins(const json& root, SkeletonData& d) {
    const json* skins = Field(root, "skins");
    if (!skins) return;
    Expect(*skins, skins->is_object(), "skins", "an object");
    // The library keeps object members sorted by key, so skins are stored in name order, not in
    // file order.
    for (auto& [skinName, slots] : skins->items()) {
        std::string where = "skins." + skinName;
        Expect(slots, slots.is_object(), where, "an object of slots");
        Skin skin(skinName);
        for (auto& [slotName, atts] : slots.items()) {
            std::string sw = where + "." + slotName;
            // Attachments are filed under the slot's index, the same number Skeleton::AttachmentOf
            // passes when it looks one up.
            int slot = d.FindSlotIndex(slotName);
            if (slot < 0) Fail(sw, "no slot named \"" + slotName + "\"");
            Expect(atts, atts.is_object(), sw, "an object of attachments");
            for (auto& [attName, a] : atts.items()) {
                std::string aw = sw + "." + attName;
                Expect(a, a.is_object(), aw, "an object");
                RegionAttachment ra;
                // The image defaults to the attachment's own name, so an attachment called "sword"
                // needs no "image" when its sprite is also "sword".
                ra.image = Text(a, "image", attName, aw);
                ra.x = Number(a, "x", 0, aw);
                ra.y = Number(a, "y", 0, aw);
                ra.rotation = Number(a, "rotation", 0, aw);
                ra.width = RequiredNumber(a, "width", aw);
                ra.height = RequiredNumber(a, "height", aw);
                ra.scaleX = Number(a, "scaleX", 1, aw);
                ra.scaleY = Number(a, "scaleY", 1, aw);
                // Must follow the placement fields and come before the move into the skin. Drawing
                // reads only the corners, so without this call they would all stay at their
                // initial values.
                ra.UpdateCorners();
                skin.SetAttachment(slot, attName, std::move(ra));
            }
        }
        d.skins.push_back(std::move(skin));
    }
}

// A value left out of a key is the bone's set-up value.
CurveTimeline ReadCurve(const json& keys, int stride, const char* const* names, const float* fallback,
                        const std::string& where, float& duration) {
    Expect(keys, keys.is_array(), where, "an array of keys");
    CurveTimeline tl(stride);
    float prev = 0;
    for (size_t k = 0; k < keys.size(); ++k) {
        std::string kw = Index(where, k);
        const json& key = Expect(keys[k], keys[k].is_object(), kw, "an object");
        float t = KeyTime(key, prev, kw);
        // Has room for a stride of up to 4; the callers use 1 for rotation and 2 for position and
        // scale.
        float v[4];
        // names[i] and fallback[i] describe the same value. A translate key with only "x": 5, on a
        // bone whose set-up y is 3, is stored as (5, 3).
        for (int i = 0; i < stride; ++i) v[i] = Number(key, names[i], fallback[i], kw);
        tl.AddKey(t, v, Stepped(key, kw));
        prev = t;
        // `duration` is shared by every timeline of the animation and only grows, so it ends as
        // the latest time seen in any of them.
        duration = std::max(duration, t);
    }
    return tl;
}

// Reads bone timelines, slot timelines and events into one Animation, each raising the common
// duration. The result is added to the data only at the end, so a fault part way leaves no
// half-read animation in the list.
void ReadAnimation(const std::string& name, const json& a, SkeletonData& d) {
    std::string where = "animations." + name;
    Expect(a, a.is_object(), where, "an object");
    Animation anim;
    anim.name = name;
    float duration = 0;
    static const char* const ROTATE[] = {"value"};
    static const char* const XY[] = {"x", "y"};
    if (const json* bones = Field(a, "bones")) {
        Expect(*bones, bones->is_object(), where + ".bones", "an object");
        for (auto& [boneName, tls] : bones->items()) {
            std::string bw = where + ".bones." + boneName;
            int bone = d.FindBoneIndex(boneName);
            if (bone < 0) Fail(bw, "no bone named \"" + boneName + "\"");
            Expect(tls, tls.is_object(), bw, "an object");
            const BoneData& setup = d.bones[bone];
            // These set-up values fill in whatever a key leaves out, so they are gathered for each
            // bone before its timelines are read.
            const float rotation[] = {setup.rotation}, position[] = {setup.x, setup.y}, scale[] = {setup.scaleX, setup.scaleY};
            for (auto& [kind, keys] : tls.items()) {
                std::string tw = bw + "." + kind;
                if (kind == "rotate")
                    anim.bones.push_back({bone, Animation::BoneProperty::Rotate, ReadCurve(keys, 1, ROTATE, rotation, tw, duration)});
                else if (kind == "translate")
                    anim.bones.push_back({bone, Animation::BoneProperty::Translate, ReadCurve(keys, 2, XY, position, tw, duration)});
                else if (kind == "scale")
                    anim.bones.push_back({bone, Animation::BoneProperty::Scale, ReadCurve(keys, 2, XY, scale, tw, duration)});
                else
                    Fail(tw, "unknown bone timeline (rotate, translate or scale)");
            }
        }
    }
    if (const json* slots = Field(a, "slots")) {
        Expect(*slots, slots->is_object(), where + ".slots", "an object");
        for (auto& [slotName, tls] : slots->items()) {
            std::string sw = where + ".slots." + slotName;
            int slot = d.FindSlotIndex(slotName);
            if (slot < 0) Fail(sw, "no slot named \"" + slotName + "\"");
            Expect(tls, tls.is_object(), sw, "an object");
            for (auto& [kind, keys] : tls.items()) {
                std::string tw = sw + "." + kind;
                // Checked before the kind is known, so an unknown timeline that is not an array is
                // reported for its shape first.
                Expect(keys, keys.is_array(), tw, "an array of keys");
                if (kind == "attachment") {
                    AttachmentTimeline tl;
                    float prev = 0;
                    for (size_t k = 0; k < keys.size(); ++k) {
                        std::string kw = Index(tw, k);
                        const json& key = Expect(keys[k], keys[k].is_object(), kw, "an object");
                        float t = KeyTime(key, prev, kw);
                        const json* n = Field(key, "name");
                        // Field has already turned null into nullptr, so only a value that is
                        // present and not a string fails here.
                        if (n && !n->is_string()) Fail(kw + ".name", "expected a string or null");
                        std::string s = n ? n->get<std::string>() : std::string();
                        // A missing, null or empty name becomes a key that shows nothing. AddKey
                        // copies the text, so passing the address of a local string is fine.
                        tl.AddKey(t, s.empty() ? nullptr : &s);
                        prev = t;
                        duration = std::max(duration, t);
                    }
                    anim.attachments.push_back({slot, std::move(tl)});
                } else if (kind == "color") {
                    // Colours are written as text, not as separate numbers, so this loop does the
                    // work of ReadCurve itself and stores red, green, blue and alpha as four
                    // values.
                    CurveTimeline tl(4);
                    float prev = 0;
                    for (size_t k = 0; k < keys.size(); ++k) {
                        std::string kw = Index(tw, k);
                        const json& key = Expect(keys[k], keys[k].is_object(), kw, "an object");
                        float t = KeyTime(key, prev, kw);
                        // A key without a colour means opaque white, not the slot's set-up colour,
                        // unlike bone keys, which fall back to the set-up pose.
                        Color c = ParseColor(Text(key, "color", "ffffffff", kw), kw + ".color");
                        float v[4] = {c.r, c.g, c.b, c.a};
                        tl.AddKey(t, v, Stepped(key, kw));
                        prev = t;
                        duration = std::max(duration, t);
                    }
                    anim.colors.push_back({slot, std::move(tl)});
                } else {
                    Fail(tw, "unknown slot timeline (attachment or color)");
                }
            }
        }
    }
    if (const json* events = Field(a, "events")) {
        Expect(*events, events->is_array(), where + ".events", "an array");
        for (size_t i = 0; i < events->size(); ++i) {
            std::string ew = Index(where + ".events", i);
            const json& e = Expect((*events)[i], (*events)[i].is_object(), ew, "an object");
            AnimationEvent ev;
            // Events may be listed in any order, unlike keys, so there is no check against the
            // previous time.
            ev.time = Number(e, "time", 0, ew);
            if (ev.time < 0) Fail(ew + ".time", "negative time");
            ev.name = Text(e, "name", "", ew);
            if (ev.name.empty()) Fail(ew, "missing \"name\"");
            if (const json* iv = Field(e, "int")) {
                // Only whole-number notation passes: 2 is accepted, while 2.5 and 2.0 are refused.
                if (!iv->is_number_integer()) Fail(ew + ".int", "expected an integer");
                ev.intValue = iv->get<int>();
            }
            ev.floatValue = Number(e, "float", 0, ew);
            ev.stringValue = Text(e, "string", "", ew);
            // An event past the last key lengthens the animation: keys ending at 1.5 and an event
            // at 2 give a duration of 2.
            duration = std::max(duration, ev.time);
            anim.events.push_back(std::move(ev));
        }
        // The stable sort keeps events with the same time in the order the file lists them.
        std::stable_sort(anim.events.begin(), anim.events.end(),
                         [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
    }
    anim.duration = duration;
    d.animations.push_back(std::move(anim));
}

void ReadStart(const json& root, SkeletonData& d) {
    const json* start = Field(root, "start");
    if (!start) return;
    Expect(*start, start->is_object(), "start", "an object");
    d.startAnimation = Text(*start, "animation", "", "start");
    // Without "loop" the default from SkeletonData, true, stays in force.
    if (const json* loop = Field(*start, "loop")) {
        if (!loop->is_boolean()) Fail("start.loop", "expected true or false");
        d.startLoop = loop->get<bool>();
    }
    // Needs the animations to be read already, which is why Read calls this last. Leaving the
    // start animation out is allowed.
    if (!d.startAnimation.empty() && !d.FindAnimation(d.startAnimation))
        Fail("start.animation", "no animation named \"" + d.startAnimation + "\"");
}

void LineAndColumn(const std::string& text, size_t byte, size_t& line, size_t& column) {
    line = 1, column = 1;
    // The second test stops at the end of the text, since the position may lie just past it when
    // the text is cut short.
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') ++line, column = 1;
        else ++column;
    }
}
}  // namespace

bool SkeletonJson::Read(const std::string& text, SkeletonData& d, std::string& error) {
    json root;
    try {
        // Parsing has its own try block because only a parse error carries a byte position to turn
        // into a line and column.
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        size_t line, column;
        LineAndColumn(text, e.byte, line, column);
        std::string what = e.what();
        // Drop the library's own prefix; keep its description of the fault.
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        error = "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
        return false;
    }
    try {
        // Valid JSON may also be a bare array or number, so the top level is checked before any
        // field is looked up.
        Expect(root, root.is_object(), "top level", "an object");
        ReadBones(root, d);
        ReadSlots(root, d);
        ReadSkins(root, d);
        if (const json* anims = Field(root, "animations")) {
            Expect(*anims, anims->is_object(), "animations", "an object");
            // Members come sorted by key, so animations are stored in name order.
            for (auto& [name, a] : anims->items()) ReadAnimation(name, a, d);
        }
        ReadStart(root, d);
    } catch (const FormatError& e) {
        error = e.what();
        return false;
    } catch (const json::exception& e) {
        // Faults raised by the library while values are read keep its own wording and lack the
        // place that FormatError gives.
        error = e.what();
        return false;
    }
    return true;
}

}  // namespace eng
