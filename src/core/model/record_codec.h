#pragma once

// Reading and writing plain records as JSON objects, driven by a list of field descriptions per
// record type. One mechanism serves every record so that the rules for unknown members,
// wrong-typed members and absent members are the same everywhere:
// - a known member with a value of the right type fills its field;
// - an unknown member, or a known one with a value of the wrong type, is kept in `kept` and
//   written back after the known members (a wrong-typed member reads as absent);
// - members are written in the order of the field list, absent optional fields are left out.

#include "model/json_text.h"
#include "model/network.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace zyp::model::codec {

template <class Record, class Value> struct Field {
    std::string_view name;
    Value Record::*member;
};

template <class Record, class Value>
constexpr Field<Record, Value> field(std::string_view name, Value Record::*member) {
    return {name, member};
}

// Specialised per record type: `static constexpr auto list = std::make_tuple(field(...), ...);`
template <class Record> struct Fields;

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};

template <class T> struct ValueCodec;

template <class T> std::optional<T> readValue(const Json& json) {
    return ValueCodec<T>::read(json);
}
template <class T> Json writeValue(const T& value) {
    return ValueCodec<T>::write(value);
}

// Integers beyond 2^53 cannot come from the program itself; refusing them keeps every later
// computation (counts, indices) far from overflow.
inline constexpr double kLargestExactInteger = 9007199254740992.0;

inline Json writeNumber(double value) {
    if (std::isfinite(value) && std::trunc(value) == value &&
        std::fabs(value) < kLargestExactInteger)
        return Json(static_cast<std::int64_t>(value));
    return Json(value);
}

template <> struct ValueCodec<std::string> {
    static std::optional<std::string> read(const Json& j) {
        if (!j.is_string())
            return std::nullopt;
        return j.get<std::string>();
    }
    static Json write(const std::string& v) { return Json(v); }
};

template <> struct ValueCodec<bool> {
    static std::optional<bool> read(const Json& j) {
        if (!j.is_boolean())
            return std::nullopt;
        return j.get<bool>();
    }
    static Json write(bool v) { return Json(v); }
};

template <> struct ValueCodec<std::int64_t> {
    static std::optional<std::int64_t> read(const Json& j) {
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(kLargestExactInteger))
                return std::nullopt;
            return static_cast<std::int64_t>(v);
        }
        if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v > static_cast<std::int64_t>(kLargestExactInteger) ||
                v < -static_cast<std::int64_t>(kLargestExactInteger))
                return std::nullopt;
            return v;
        }
        if (j.is_number_float()) {
            const double v = j.get<double>();
            if (!std::isfinite(v) || std::trunc(v) != v || std::fabs(v) > kLargestExactInteger)
                return std::nullopt;
            return static_cast<std::int64_t>(v);
        }
        return std::nullopt;
    }
    static Json write(std::int64_t v) { return Json(v); }
};

template <> struct ValueCodec<double> {
    static std::optional<double> read(const Json& j) {
        if (!j.is_number())
            return std::nullopt;
        const double v = j.get<double>();
        if (!std::isfinite(v))
            return std::nullopt;
        return v;
    }
    static Json write(double v) { return writeNumber(v); }
};

// An element of a list that may be null (a list with holes).
template <class T> struct ValueCodec<std::optional<T>> {
    static std::optional<std::optional<T>> read(const Json& j) {
        if (j.is_null())
            return std::optional<T>{};
        auto v = readValue<T>(j);
        if (!v)
            return std::nullopt;
        return std::optional<T>{std::move(*v)};
    }
    static Json write(const std::optional<T>& v) { return v ? writeValue<T>(*v) : Json(nullptr); }
};

// A list is read whole or not at all: one unreadable element makes the member wrong-typed, so it
// is kept as it was instead of being half understood.
template <class T> struct ValueCodec<std::vector<T>> {
    static std::optional<std::vector<T>> read(const Json& j) {
        if (!j.is_array())
            return std::nullopt;
        std::vector<T> out;
        out.reserve(j.size());
        for (const auto& element : j) {
            auto v = readValue<T>(element);
            if (!v)
                return std::nullopt;
            out.push_back(std::move(*v));
        }
        return out;
    }
    static Json write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const auto& element : v)
            out.push_back(writeValue<T>(element));
        return out;
    }
};

template <class T> struct ValueCodec<std::vector<std::pair<std::string, T>>> {
    using Map = std::vector<std::pair<std::string, T>>;
    static std::optional<Map> read(const Json& j) {
        if (!j.is_object())
            return std::nullopt;
        Map out;
        for (const auto& [key, value] : j.items()) {
            auto v = readValue<T>(value);
            if (!v)
                return std::nullopt;
            out.emplace_back(key, std::move(*v));
        }
        return out;
    }
    static Json write(const Map& v) {
        Json out = Json::object();
        reserveMembers(out, v.size());
        for (const auto& [key, value] : v)
            out[key] = writeValue<T>(value);
        return out;
    }
};

// A record type is any type with a field list.
template <class T>
concept FieldRecord = requires {
    Fields<T>::list;
};

template <class Record, class Value>
bool readField(const Json& value, Record& record, const Field<Record, Value>& f) {
    if constexpr (IsOptional<Value>::value) {
        auto v = readValue<typename Value::value_type>(value);
        if (!v)
            return false;
        record.*f.member = std::move(*v);
    } else {
        auto v = readValue<Value>(value);
        if (!v)
            return false;
        record.*f.member = std::move(*v);
    }
    return true;
}

struct MemberReading {
    bool known = false;
    bool read = false;
    std::size_t requiredRead = 0;
};

template <class Record, class Value>
void readIfNamed(std::string_view key, const Json& value, Record& record,
                 const Field<Record, Value>& f, MemberReading& reading) {
    if (reading.known || f.name != key)
        return;
    reading.known = true;
    reading.read = readField(value, record, f);
    if (reading.read && !IsOptional<Value>::value)
        ++reading.requiredRead;
}

template <class Record, class Value>
constexpr std::size_t requiredCount(const Field<Record, Value>&) {
    return IsOptional<Value>::value ? 0 : 1;
}

// Reads an object into a record. When `strict`, a record whose required members are absent or
// unreadable is itself unreadable (records nested in lists and members); otherwise the required
// members fall back to their defaults and their raw values are kept (top-level records, whose
// presence the document checks decide).
template <FieldRecord Record> std::optional<Record> readRecord(const Json& object, bool strict) {
    if (!object.is_object())
        return std::nullopt;
    Record record{};
    Json kept;
    std::size_t requiredRead = 0;
    for (const auto& item : object.items()) {
        // Named references, not structured bindings: the lambda below captures them.
        const auto& key = item.key();
        const auto& value = item.value();
        MemberReading reading;
        std::apply([&](const auto&... f) { (readIfNamed(key, value, record, f, reading), ...); },
                   Fields<Record>::list);
        requiredRead += reading.requiredRead;
        if (!reading.read)
            kept[key] = value;
    }
    const std::size_t required =
        std::apply([](const auto&... f) { return (std::size_t{0} + ... + requiredCount(f)); },
                   Fields<Record>::list);
    if (strict && requiredRead != required)
        return std::nullopt;
    record.kept.members = std::move(kept);
    return record;
}

template <FieldRecord Record> Json writeRecord(const Record& record);

template <FieldRecord T> struct ValueCodec<T> {
    static std::optional<T> read(const Json& j) { return readRecord<T>(j, true); }
    static Json write(const T& v) { return writeRecord(v); }
};

template <class Record, class Value>
void writeField(Json& out, const Record& record, const Field<Record, Value>& f) {
    const auto& value = record.*f.member;
    if constexpr (IsOptional<Value>::value) {
        if (value)
            out[std::string(f.name)] = writeValue<typename Value::value_type>(*value);
    } else {
        // A required member that was unreadable in the file keeps its raw value until the
        // program gives it a real one.
        if (value == Value{} && record.kept.members.contains(f.name))
            return;
        out[std::string(f.name)] = writeValue<Value>(value);
    }
}

template <FieldRecord Record> Json writeRecord(const Record& record) {
    Json out = Json::object();
    reserveMembers(out, std::tuple_size_v<std::remove_cvref_t<decltype(Fields<Record>::list)>> +
                            record.kept.members.size());
    std::apply([&](const auto&... f) { (writeField(out, record, f), ...); }, Fields<Record>::list);
    for (const auto& [key, value] : record.kept.members.items()) {
        if (!out.contains(key))
            out[key] = value;
    }
    return out;
}

} // namespace zyp::model::codec
