#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

/// A cloud script's reply: {"type": string, "success": bool, "data": string}. Where "data" holds a
/// count it is decimal text.
struct ResponseData {
    std::string type;
    bool success = false;
    std::string data;

    /// Read by field name; a missing key keeps its default. nullopt when the result is not an object
    /// or a key has the wrong kind (nothing of such a reply is used).
    static std::optional<ResponseData> Read(const nlohmann::json& result);
    /// "data" as a whole number; nullopt when it is not plain decimal digits (with an optional sign).
    std::optional<int> DataAsInt() const;
};

/// The reply of "getTavro": "data" is a number.
struct ResponseGetTavro {
    ResponseGetTavro() = default;
    ResponseGetTavro(std::string type, bool success, float data) : type(std::move(type)), success(success), data(data) {}
    std::string type;
    bool success = false;
    float data = 0.0f;
    static std::optional<ResponseGetTavro> Read(const nlohmann::json& result);
};

/// The reply of "withdrawTavro".
struct ResponseDataWithdraw {
    ResponseDataWithdraw() = default;
    ResponseDataWithdraw(std::string type, bool success, std::string data)
        : type(std::move(type)), success(success), data(std::move(data)) {}
    std::string type;
    bool success = false;
    std::string data;
    static std::optional<ResponseDataWithdraw> Read(const nlohmann::json& result);
};

}  // namespace game
