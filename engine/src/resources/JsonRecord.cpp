/*
 * Parses and prints JSON records and words the complaints about values that do not fit. A Reader
 * gathers its problems under its current path without logging them, so Collapse can still replace
 * several with one before LogAll writes them out. Parse, in contrast, logs its failure at once.
 */
#include "engine/resources/JsonRecord.h"

#include <charconv>

#include "engine/core/Log.h"

namespace engine::json_detail {

namespace {
const char* KindOf(const OrderedJson& j) {
    switch (j.type()) {
        case OrderedJson::value_t::null:
            return "null";
        case OrderedJson::value_t::object:
            return "an object";
        case OrderedJson::value_t::array:
            return "an array";
        case OrderedJson::value_t::string:
            return "a string";
        case OrderedJson::value_t::boolean:
            return "a boolean";
        case OrderedJson::value_t::number_integer:
        case OrderedJson::value_t::number_unsigned:
            return "a whole number";
        case OrderedJson::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the player-facing log
// needs only the rest.
std::string WithoutTag(const char* what) {
    std::string_view text(what);
    if (text.starts_with("[json.exception.")) {
        if (auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}
}  // namespace

// The result is always false, so a caller can record the problem and fail in one statement. A
// string at path speed might read "'speed' is a string, expected a number".
bool Reader::WrongType(const OrderedJson& j, std::string_view expected) {
    Problem(std::string("is ") + KindOf(j) + ", expected " + std::string(expected));
    return false;
}

void Reader::Problem(std::string_view what) { problems.push_back("'" + path + "' " + std::string(what)); }

// mark is an earlier size of problems and must not exceed the present one. With mark 2 and five
// problems, the last three give way to a single new one.
void Reader::Collapse(size_t mark, std::string_view what) {
    problems.resize(mark);
    Problem(what);
}

void Reader::LogAll() const {
    for (const auto& p : problems) Log::Error("JSON: " + p + "; the default is kept");
}

bool Parse(std::string_view text, OrderedJson& out, std::string_view what) {
    try {
        out = OrderedJson::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("JSON: cannot read ").append(what).append(": ") + WithoutTag(e.what()));
        return false;
    }
}

std::string Dump(const OrderedJson& j, bool pretty) {
    // Invalid UTF-8 in a string would otherwise throw; the player's text is kept with U+FFFD marks.
    return j.dump(pretty ? 4 : -1, ' ', false, OrderedJson::error_handler_t::replace);
}

// Widening 0.1f directly gives about 0.100000001490116, which would be printed in full. Going
// through the shortest text that identifies the float gives the double 0.1 instead.
double FloatForJson(float v) {
    if (!std::isfinite(v)) return v;
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, v);
    // Starts as the plain widening, which remains if from_chars fails.
    double d = v;
    std::from_chars(text, written.ptr, d);
    return d;
}

}  // namespace engine::json_detail
