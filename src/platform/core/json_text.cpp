#include "platform/core/json_text.h"
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

namespace eng {

namespace {
// A first pass that stops at the first level too deep or name given twice, before anything is built.
class Checker : public nlohmann::json::json_sax_t {
public:
    std::string why;
    size_t at = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override {
        names_.emplace_back();
        return Deeper();
    }
    bool key(string_t& name) override {
        if (names_.back().insert(name).second) return true;
        why = "the name \"" + name + "\" is given twice in one object";
        return false;
    }
    bool end_object() override {
        names_.pop_back();
        --depth_;
        return true;
    }
    bool start_array(std::size_t) override {
        names_.emplace_back();  // kept level with depth_, never filled
        return Deeper();
    }
    bool end_array() override {
        names_.pop_back();
        --depth_;
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& e) override {
        at = position;
        why = e.what();
        return false;
    }

private:
    bool Deeper() {
        if (++depth_ <= JsonText::MAX_DEPTH) return true;
        why = "it is nested deeper than " + std::to_string(JsonText::MAX_DEPTH) + " levels";
        return false;
    }
    int depth_ = 0;
    std::vector<std::unordered_set<std::string>> names_;
};
}  // namespace

bool JsonText::Parse(const std::string& text, nlohmann::json& out, std::string& why) {
    Checker check;
    if (!nlohmann::json::sax_parse(text, &check, nlohmann::json::input_format_t::json, true, false)) {
        why = check.why.empty() ? "not JSON" : check.why;
        out = nullptr;
        return false;
    }
    out = nlohmann::json::parse(text, nullptr, false);
    if (out.is_discarded()) {  // the checker has seen every byte; this is belt and braces
        why = "not JSON";
        out = nullptr;
        return false;
    }
    return true;
}

}  // namespace eng
