/*
 * Turns cloud script replies into typed structs, refusing a whole reply when a known key has the
 * wrong kind. Each Read goes through one shared check of "type" and "success" and then handles
 * "data" as text or as a number. Unknown keys are ignored, and counts sent as text are converted
 * separately on demand.
 */
#include "game/online/ResponseData.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

// May leave `out` partly filled when it returns false, so callers drop the struct at that point. A
// key present with null counts as the wrong kind, not as missing.
template <typename R>
bool ReadCommon(const nlohmann::json& j, R& out) {
    if (!j.is_object()) return false;
    if (j.contains("type")) {
        if (!j["type"].is_string()) return false;
        out.type = j["type"].get<std::string>();
    }
    if (j.contains("success")) {
        if (!j["success"].is_boolean()) return false;
        out.success = j["success"].get<bool>();
    }
    return true;
}

template <typename R>
std::optional<R> ReadWithTextData(const nlohmann::json& j) {
    R out;
    if (!ReadCommon(j, out)) return std::nullopt;
    if (j.contains("data")) {
        if (!j["data"].is_string()) return std::nullopt;
        out.data = j["data"].get<std::string>();
    }
    return out;
}

}  // namespace

std::optional<ResponseData> ResponseData::Read(const nlohmann::json& j) { return ReadWithTextData<ResponseData>(j); }

std::optional<ResponseDataWithdraw> ResponseDataWithdraw::Read(const nlohmann::json& j) {
    return ReadWithTextData<ResponseDataWithdraw>(j);
}

std::optional<ResponseGetTavro> ResponseGetTavro::Read(const nlohmann::json& j) {
    ResponseGetTavro out;
    if (!ReadCommon(j, out)) return std::nullopt;
    if (j.contains("data")) {
        if (!j["data"].is_number()) return std::nullopt;
        const double v = j["data"].get<double>();
        // The bound keeps the value well inside float's range of about 3.4e38, since converting a
        // double beyond that range is undefined.
        if (!std::isfinite(v) || std::fabs(v) > 1e30) return std::nullopt;
        out.data = static_cast<float>(v);
    }
    return out;
}

std::optional<int> ResponseData::DataAsInt() const {
    int value = 0;
    const char* first = data.data();
    const char* last = first + data.size();
    // from_chars takes a leading minus but not a plus, so the plus is stepped over here.
    if (first != last && *first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, last, value);
    // "+12" gives 12. "12a" stops before the end, "3000000000" overflows a 32-bit int and an empty
    // text has no digits, so these give nullopt.
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

}  // namespace game
