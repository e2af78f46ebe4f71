#include "platform/core/json_text.h"
#include <nlohmann/json.hpp>
#include <vector>

namespace eng {

namespace {
using Json = nlohmann::json;

// Builds the value in one pass and stops at the first level too deep or name given twice, so a
// hostile text costs no more than reading it once.
class Builder : public Json::json_sax_t {
public:
    explicit Builder(Json& root) : root_(root) {}
    std::string why;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(std::move(v)); }
    bool binary(binary_t& v) override { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& name) override {
        auto& object = open_.back()->get_ref<Json::object_t&>();
        auto [it, added] = object.emplace(std::move(name), nullptr);
        if (!added) {
            why = "the name \"" + it->first + "\" is given twice in one object";
            return false;
        }
        slot_ = &it->second;
        return true;
    }
    bool end_object() override {
        open_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override {
        open_.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& e) override {
        why = e.what();
        return false;
    }

private:
    // Where the next value goes: the root, the end of the open array, or the slot of the last key.
    Json* Put(Json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *open_.back();
        if (top.is_array()) {
            auto& array = top.get_ref<Json::array_t&>();
            array.push_back(std::move(v));
            return &array.back();  // earlier elements may move, but only the last can be open
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool Open(Json&& v) {
        if (open_.size() >= size_t(JsonText::MAX_DEPTH)) {
            why = "it is nested deeper than " + std::to_string(JsonText::MAX_DEPTH) + " levels";
            return false;
        }
        open_.push_back(Put(std::move(v)));
        return true;
    }
    Json& root_;
    std::vector<Json*> open_;
    Json* slot_ = nullptr;
};
}  // namespace

bool JsonText::Parse(const std::string& text, nlohmann::json& out, std::string& why) {
    out = nullptr;
    Builder build(out);
    if (!nlohmann::json::sax_parse(text, &build, nlohmann::json::input_format_t::json, true, false)) {
        why = build.why.empty() ? "not JSON" : build.why;
        out = nullptr;
        return false;
    }
    return true;
}

}  // namespace eng
