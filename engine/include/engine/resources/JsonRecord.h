#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Plain records to and from JSON text. A record lists its fields once, after its definition and in
// the same namespace:
//
//     struct User { std::string name; int level = 1; std::vector<Item> items; };
//     VANTREL_JSON_RECORD(User, name, level, items)
//
// Writing keeps the declared order. Reading fills what it can: a missing or wrong-typed field keeps
// the value it had (the struct's default) and is logged once, naming the field's path.

namespace engine {

using OrderedJson = nlohmann::ordered_json;

namespace json_detail {

/// Gathers the problems of one read, with the path being read, and logs them at the end.
class Reader {
public:
    explicit Reader(std::string root) : path(std::move(root)) {}

    void Push(std::string_view part) {
        lengths.push_back(path.size());
        path += part;
    }
    void Pop() {
        path.resize(lengths.back());
        lengths.pop_back();
    }
    /// Records "<path> is <kind of j>, expected <expected>" and returns false.
    bool WrongType(const OrderedJson& j, std::string_view expected);
    void Problem(std::string_view what);
    size_t Mark() const { return problems.size(); }
    /// Replaces the problems since `mark` with one.
    void Collapse(size_t mark, std::string_view what);
    void LogAll() const;

private:
    std::string path;
    std::vector<size_t> lengths;
    std::vector<std::string> problems;
};

/// Parses, or logs one error naming `what` and returns false.
bool Parse(std::string_view text, OrderedJson& out, std::string_view what);
std::string Dump(const OrderedJson& j, bool pretty);
/// The float's shortest text as a double, so 0.1f is written "0.1" rather than "0.10000000149011612".
double FloatForJson(float v);

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Found by argument-dependent lookup: the record macro defines both next to the record.
void VantrelJsonRead();
void VantrelJsonWrite();
void VantrelJsonRecordName();

template <typename T>
concept Record = requires(const OrderedJson& j, OrderedJson& o, T& v, const T& cv, Reader& r) {
    VantrelJsonRead(j, v, r);
    VantrelJsonWrite(o, cv);
    VantrelJsonRecordName(static_cast<const T*>(nullptr));
};

template <typename T>
std::string NameOf() {
    if constexpr (Record<T>)
        return VantrelJsonRecordName(static_cast<const T*>(nullptr));
    else
        return "value";
}

template <typename T>
bool ReadInteger(const OrderedJson& j, T& out, Reader& r) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned() || (j.is_number_integer() && j.get<std::int64_t>() >= 0)) {
        auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) return r.WrongType(j, "a smaller number");
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();  // negative here
        if constexpr (!Limits::is_signed) return r.WrongType(j, "a number of 0 or more");
        if (v < static_cast<std::int64_t>(Limits::min())) return r.WrongType(j, "a smaller number");
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        // Accepts 3.0 and 1e3, as other writers produce them; never truncates silently.
        double d = j.get<double>();
        constexpr double above = 2.0 * static_cast<double>(Limits::max() / 2 + 1);  // 2^bits, exact
        if (!std::isfinite(d) || d != std::trunc(d)) return r.WrongType(j, "a whole number");
        if (d < static_cast<double>(Limits::min()) || d >= above) return r.WrongType(j, "a smaller number");
        out = static_cast<T>(d);
        return true;
    }
    return r.WrongType(j, "a number");
}

template <typename T>
bool ReadValue(const OrderedJson& j, T& out, Reader& r);

/// Reads the fields of one record object; counts the fields that could not be read.
class RecordScope {
public:
    RecordScope(Reader& reader, const OrderedJson& j, int fieldCount)
        : reader(reader), j(j), fieldCount(fieldCount), mark(reader.Mark()) {}

    template <typename F>
    void Field(const char* name, F& value) {
        reader.Push(std::string(".") + name);
        auto it = j.find(name);
        if (it == j.end()) {
            reader.Problem("is missing");
            ++failed;
        } else if (!ReadValue(*it, value, reader)) {
            ++failed;
        }
        reader.Pop();
    }

    /// A document sharing no field with the record is one mistake, not one per field.
    void Finish() {
        if (fieldCount > 1 && failed == fieldCount)
            reader.Collapse(mark, "has none of the fields expected of it (is it the right document?)");
    }

private:
    Reader& reader;
    const OrderedJson& j;
    int fieldCount;
    size_t mark;
    int failed = 0;
};

template <typename T>
bool ReadValue(const OrderedJson& j, T& out, Reader& r) {
    if constexpr (std::is_same_v<T, OrderedJson>) {
        out = j;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return r.WrongType(j, "true or false");
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadValue(j, raw, r)) return false;
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out, r);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return r.WrongType(j, "a number");
        double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            return r.WrongType(j, "a smaller number");
        out = static_cast<T>(d);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return r.WrongType(j, "a string");
        out = j.get<std::string>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return r.WrongType(j, "an array");
        // A bad element takes the element's default so the rest of the list survives in place.
        T items(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            r.Push(std::string("[").append(std::to_string(i)).append("]"));
            typename T::value_type item{};
            if (ReadValue(j[i], item, r)) items[i] = std::move(item);
            r.Pop();
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return r.WrongType(j, "an object");
        VantrelJsonRead(j, out, r);
        return true;
    } else {
        // Anything else nlohmann/json knows how to convert.
        try {
            T value = j.template get<T>();
            out = std::move(value);
            return true;
        } catch (const nlohmann::json::exception& e) {
            r.Problem(std::string("cannot be read: ") + e.what());
            return false;
        }
    }
}

template <typename T>
OrderedJson WriteValue(const T& v) {
    if constexpr (std::is_same_v<T, OrderedJson> || std::is_same_v<T, bool> ||
                  std::is_same_v<T, std::string>) {
        return v;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(v);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatForJson(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return v;
    } else if constexpr (IsVector<T>::value) {
        OrderedJson array = OrderedJson::array();
        for (const auto& item : v)
            array.push_back(WriteValue(static_cast<const typename T::value_type&>(item)));
        return array;
    } else if constexpr (Record<T>) {
        OrderedJson object = OrderedJson::object();
        VantrelJsonWrite(object, v);
        return object;
    } else {
        return OrderedJson(v);
    }
}

template <typename T>
void ReadTop(const OrderedJson& j, T& v) {
    Reader reader(NameOf<T>());
    ReadValue(j, v, reader);
    reader.LogAll();
}

}  // namespace json_detail

class Json {
public:
    /// Compact text, or with `pretty` one member per line indented by 4 spaces.
    template <typename T>
    static std::string ToJson(const T& value, bool pretty = false) {
        return json_detail::Dump(json_detail::WriteValue(value), pretty);
    }

    /// Reads into `out`, which holds the defaults. Malformed text or a document of the wrong shape
    /// (an array for a record, say) returns false with `out` untouched and one logged error. Field
    /// problems are logged and leave those fields as they were; the read still succeeds.
    template <typename T>
    static bool FromJson(std::string_view text, T& out) {
        std::string name = json_detail::NameOf<T>();
        OrderedJson j;
        if (!json_detail::Parse(text, j, name)) return false;
        json_detail::Reader reader(name);
        bool ok = json_detail::ReadValue(j, out, reader);
        reader.LogAll();
        return ok;
    }
};

/// The {"Items": [...]} wrapper the game stores its lists in.
template <typename T>
struct JsonArray {
    std::vector<T> items;
};

template <typename T>
const char* VantrelJsonRecordName(const JsonArray<T>*) {
    return "JsonArray";
}
template <typename T>
void VantrelJsonWrite(OrderedJson& j, const JsonArray<T>& v) {
    j["Items"] = json_detail::WriteValue(v.items);
}
template <typename T>
void VantrelJsonRead(const OrderedJson& j, JsonArray<T>& v, json_detail::Reader& r) {
    json_detail::RecordScope scope(r, j, 1);
    scope.Field("Items", v.items);
    scope.Finish();
}
template <typename T>
void to_json(OrderedJson& j, const JsonArray<T>& v) {
    j = json_detail::WriteValue(v);
}
template <typename T>
void from_json(const OrderedJson& j, JsonArray<T>& v) {
    json_detail::ReadTop(j, v);
}

}  // namespace engine

#define VANTREL_JSON_PARENS ()
// Each rescan unrolls one more field: this nesting allows well over 200 fields per record.
#define VANTREL_JSON_EXPAND(...) \
    VANTREL_JSON_EXPAND3(VANTREL_JSON_EXPAND3(VANTREL_JSON_EXPAND3(VANTREL_JSON_EXPAND3(__VA_ARGS__))))
#define VANTREL_JSON_EXPAND3(...) \
    VANTREL_JSON_EXPAND2(VANTREL_JSON_EXPAND2(VANTREL_JSON_EXPAND2(VANTREL_JSON_EXPAND2(__VA_ARGS__))))
#define VANTREL_JSON_EXPAND2(...) \
    VANTREL_JSON_EXPAND1(VANTREL_JSON_EXPAND1(VANTREL_JSON_EXPAND1(VANTREL_JSON_EXPAND1(__VA_ARGS__))))
#define VANTREL_JSON_EXPAND1(...) __VA_ARGS__
#define VANTREL_JSON_FOR_EACH(macro, ...) \
    __VA_OPT__(VANTREL_JSON_EXPAND(VANTREL_JSON_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define VANTREL_JSON_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(VANTREL_JSON_FOR_EACH_AGAIN VANTREL_JSON_PARENS(macro, __VA_ARGS__))
#define VANTREL_JSON_FOR_EACH_AGAIN() VANTREL_JSON_FOR_EACH_STEP

#define VANTREL_JSON_COUNT_FIELD(field) +1
#define VANTREL_JSON_WRITE_FIELD(field) j[#field] = ::engine::json_detail::WriteValue(v.field);
#define VANTREL_JSON_READ_FIELD(field) scope.Field(#field, v.field);

/// Declares the JSON form of a record: its fields, in the order they are written.
#define VANTREL_JSON_RECORD(Type, ...)                                                       \
    [[maybe_unused]] inline const char* VantrelJsonRecordName(const Type*) { return #Type; } \
    [[maybe_unused]] inline void VantrelJsonWrite(::engine::OrderedJson& j, const Type& v) { \
        VANTREL_JSON_FOR_EACH(VANTREL_JSON_WRITE_FIELD, __VA_ARGS__)                         \
    }                                                                                        \
    [[maybe_unused]] inline void VantrelJsonRead(const ::engine::OrderedJson& j, Type& v,    \
                                                 ::engine::json_detail::Reader& r) {         \
        ::engine::json_detail::RecordScope scope(                                            \
            r, j, 0 VANTREL_JSON_FOR_EACH(VANTREL_JSON_COUNT_FIELD, __VA_ARGS__));           \
        VANTREL_JSON_FOR_EACH(VANTREL_JSON_READ_FIELD, __VA_ARGS__)                          \
        scope.Finish();                                                                      \
    }                                                                                        \
    [[maybe_unused]] inline void to_json(::engine::OrderedJson& j, const Type& v) {          \
        j = ::engine::json_detail::WriteValue(v);                                            \
    }                                                                                        \
    [[maybe_unused]] inline void from_json(const ::engine::OrderedJson& j, Type& v) {        \
        ::engine::json_detail::ReadTop(j, v);                                                \
    }
