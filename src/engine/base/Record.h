#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Json.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// Lists the fields that a record saves, in the order of the file and under their own names. It stands in the
/// public part of the class:
///
///     struct GearPack {
///         int amount = 0;
///         Location location = Location::Location1;
///         SAVED_FIELDS(amount, location)
///     };
///
/// Every version of the game writes each field, so a file without one is damaged; a field that the record gained
/// later is marked `later(member)`, and a file of an older version without it keeps the field's default.
///
/// A record whose file names differ writes the function itself, with one `field("name", member)` for each, or
/// `field("name", engine::later(member))`.
#define SAVED_FIELDS(...)                                                                                              \
    template <class Fields>                                                                                            \
    void savedFields(Fields& field) {                                                                                  \
        using ::engine::later;                                                                                         \
        ::engine::detail::visitFields(field, #__VA_ARGS__, __VA_ARGS__);                                               \
    }

namespace engine {

/// The JSON form of a record or of anything that a record may hold: bool, whole numbers, enums (as numbers), floats,
/// strings, Json, records, vectors, arrays, maps (as objects), optionals and shared pointers (null when empty), and
/// types with the members `Json toJson() const` and `void readJson(const Json&)`.
template <class T>
Json toJson(const T& value);

/// A field that older versions of its record did not write yet.
template <class T>
struct Later {
    T& member;
};

template <class T>
Later<T> later(T& member) {
    return {member};
}

/// Reads into `value`, as this game writes it. A field marked `later` that is absent keeps what it holds, as older
/// games did not write it yet; any other absent field, like a record with none of its fields, was written by no game.
/// That, null where no optional or
/// shared pointer holds it, or a value of the wrong type throws a JsonError that names its path, and so do an enum
/// that names no member and a number out of its type's range. Unknown members are ignored. A float that is null
/// was NaN and keeps what it holds; the spellings "Infinity", "-Infinity" and "NaN" of older games read as the
/// largest number of that sign and as null. A record's `afterLoad()` runs last, if it has one: it may bring values
/// within their tables' bounds, or throw JsonError where no bound is meant.
template <class T>
void readJson(const Json& json, T& value);

template <class T>
T fromJson(const Json& json) {
    T value{};
    readJson(json, value);
    return value;
}

namespace detail {

/// Takes the first name off a list such as "amount, location".
std::string_view takeFieldName(std::string_view& names);
/// JSON has no NaN or infinity, and a record holds none that it could read back: an infinity is written as the
/// largest number of its sign, NaN as null, which leaves the reader's default.
Json savedReal(double value);
Json savedReal(float value);
std::int64_t readIntegerKey(const std::string& key);
/// Reads a float as this and older versions wrote it: a number, or one of the spellings of an infinity, which reads as
/// the largest number of its type. Nothing for null and "NaN", which NaN was written as.
std::optional<double> readReal(const Json& json, double largest);
[[noreturn]] void throwNoField();
[[noreturn]] void throwMissing(std::string_view name);
[[noreturn]] void throwNull(std::string_view what);
[[noreturn]] void throwNoMember(std::int64_t value);
[[noreturn]] void throwOutOfRange(const Json& json);
[[noreturn]] void rethrowInside(std::string_view place, const JsonError& error);

template <class Fields, class... Members>
void visitFields(Fields& field, std::string_view names, Members&&... members) {
    const std::initializer_list<int> inOrder
        [[maybe_unused]] = {(field(takeFieldName(names), std::forward<Members>(members)), 0)...};
}

template <class T>
void readPart(std::string_view place, const Json& json, T& value) {
    try {
        readJson(json, value);
    } catch (const JsonError& error) {
        rethrowInside(place, error);
    }
}

/// The names of the fields that are being written, from the outermost record in: a log names the field by them.
std::vector<std::string_view>& fieldsBeingWritten();

struct FieldWriter {
    template <class T>
    void operator()(std::string_view name, const T& value) {
        fieldsBeingWritten().push_back(name);
        object.set(name, toJson(value));
        fieldsBeingWritten().pop_back();
    }
    template <class T>
    void operator()(std::string_view name, Later<T> field) {
        (*this)(name, field.member);
    }
    Json object = Json::object();
};

struct FieldReader {
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!read(name, value)) missing.push_back(name);
    }
    template <class T>
    void operator()(std::string_view name, Later<T> field) {
        read(name, field.member);
    }
    template <class T>
    bool read(std::string_view name, T& value) {
        ++fields;
        const Json* member = object.find(name);
        if (member == nullptr) return false;
        readPart(name, *member, value);
        ++found;
        return true;
    }
    const Json& object;
    int fields = 0;
    int found = 0;
    std::vector<std::string_view> missing;
};

template <class T>
concept Record = requires(T& record, FieldWriter& writer) { record.savedFields(writer); };
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Nullable = requires(T& holder) {
    holder.reset();
    *holder;
};

template <class Key>
std::string keyText(const Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        return key;
    } else {
        return std::to_string(static_cast<std::int64_t>(key));
    }
}

template <class T>
void readInteger(const Json& json, T& value) {
    const std::int64_t whole = json.asInt64();
    if (!std::in_range<T>(whole)) throwOutOfRange(json);
    value = static_cast<T>(whole);
}

template <class T>
void readEnum(std::int64_t number, T& value) {
    // A record that never set it writes the zero that it was made with.
    if (number != 0 && !enumMembers<T>().has(number)) throwNoMember(number);
    value = static_cast<T>(number);
}

template <class T>
void readRecord(const Json& json, T& record) {
    json.require(Json::Type::Object);
    FieldReader reader{json};
    record.savedFields(reader);
    if (reader.fields > 0 && reader.found == 0) throwNoField();
    if (!reader.missing.empty()) throwMissing(reader.missing.front());
    if constexpr (requires { record.afterLoad(); }) record.afterLoad();
}

template <class T>
void readMap(const Json& json, T& map) {
    using Key = typename T::key_type;
    json.require(Json::Type::Object);
    map.clear();
    for (std::size_t position = 0; position < json.size(); ++position) {
        const std::string& key = json.keyAt(position);
        if constexpr (std::is_same_v<Key, std::string>) {
            readPart(key, json.at(position), map[key]);
        } else if constexpr (std::is_enum_v<Key>) {
            Key member{};
            readEnum(readIntegerKey(key), member);
            readPart(key, json.at(position), map[member]);
        } else {
            readPart(key, json.at(position), map[static_cast<Key>(readIntegerKey(key))]);
        }
    }
}

template <class T>
void readList(const Json& json, T& list) {
    json.require(Json::Type::Array);
    if constexpr (requires { list.clear(); }) {
        list.clear();
        list.resize(json.size());
    }
    if (json.size() > list.size()) throwOutOfRange(json.size());
    for (std::size_t position = 0; position < json.size(); ++position) {
        typename T::value_type item{};
        readPart(std::to_string(position), json.at(position), item);
        list[position] = std::move(item);
    }
}

template <std::floating_point T>
void readFloat(const Json& json, T& value) {
    const std::optional<double> number = readReal(json, std::numeric_limits<T>::max());
    if (!number) return;
    value = static_cast<T>(*number);
    // Too large for a float.
    if (!std::isfinite(value)) throwOutOfRange(json);
}

template <class T>
void readNull(const Json& json, T& value) {
    if constexpr (Nullable<T>)
        value.reset();
    else if constexpr (std::is_same_v<T, Json>)
        value = json;
    else
        throwNull(std::is_integral_v<T> || std::is_enum_v<T> ? "a number" : "a value");
}

template <class T>
void readHeld(const Json& json, std::optional<T>& holder) {
    readJson(json, holder.emplace());
}

template <class T>
void readHeld(const Json& json, std::shared_ptr<T>& holder) {
    holder = std::make_shared<T>();
    readJson(json, *holder);
}

} // namespace detail

template <class T>
Json toJson(const T& value) {
    if constexpr (requires { value.toJson(); }) {
        return value.toJson();
    } else if constexpr (detail::Record<T>) {
        // The one list of fields serves the reader too, so it cannot be const. The writer changes nothing.
        detail::FieldWriter writer;
        const_cast<T&>(value).savedFields(writer); // NOLINT(cppcoreguidelines-pro-type-const-cast)
        return std::move(writer.object);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return detail::savedReal(value);
    } else if constexpr (std::is_convertible_v<T, Json>) {
        return value;
    } else if constexpr (detail::Nullable<T>) {
        return value ? toJson(*value) : Json();
    } else if constexpr (detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value)
            object.set(detail::keyText(key), toJson(item));
        return object;
    } else {
        Json array = Json::array();
        for (const typename T::value_type& item : value)
            array.push(toJson(item));
        return array;
    }
}

template <class T>
void readJson(const Json& json, T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        detail::readFloat(json, value);
    } else if (json.isNull()) {
        detail::readNull(json, value);
    } else if constexpr (requires { value.readJson(json); }) {
        value.readJson(json);
    } else if constexpr (detail::Record<T>) {
        detail::readRecord(json, value);
    } else if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json.asBool();
    } else if constexpr (std::is_enum_v<T>) {
        detail::readEnum(fromJson<std::underlying_type_t<T>>(json), value);
    } else if constexpr (std::is_integral_v<T>) {
        detail::readInteger(json, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.asString();
    } else if constexpr (detail::Nullable<T>) {
        detail::readHeld(json, value);
    } else if constexpr (detail::Map<T>) {
        detail::readMap(json, value);
    } else {
        detail::readList(json, value);
    }
}

} // namespace engine
