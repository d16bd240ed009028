#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value that is not what its reader needs.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their members, and whole numbers keep all of their 64 bits.
class Json {
public:
    enum class Type { Null, Bool, Integer, Real, String, Array, Object };
    /// Deeper nesting is refused when parsing, so that no input can exhaust the stack.
    static constexpr int maxDepth = 64;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(Type::Integer) {
        integer = static_cast<std::int64_t>(value);
    }
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const void*) = delete; // Would become a bool.

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    static Json array();
    static Json array(std::initializer_list<Json> items);
    static Json object();
    static Json object(std::initializer_list<std::pair<std::string_view, Json>> members);

    /// Throws JsonError.
    static Json parse(std::string_view text);
    static std::optional<Json> tryParse(std::string_view text);
    /// The type of the value that the text holds, checked as `parse` checks it but never built: a value in memory
    /// costs tens of times its text. Throws JsonError.
    static Type typeOf(std::string_view text);
    /// Without white space. NaN and the infinities are written as null.
    std::string dump() const;
    std::string pretty() const;

    Type type() const { return kind; }
    bool isNull() const { return kind == Type::Null; }
    bool isBool() const { return kind == Type::Bool; }
    bool isNumber() const { return kind == Type::Integer || kind == Type::Real; }
    bool isString() const { return kind == Type::String; }
    bool isArray() const { return kind == Type::Array; }
    bool isObject() const { return kind == Type::Object; }

    /// Throws JsonError if the value is of another type.
    void require(Type needed) const;

    /// Strict readers: they throw JsonError for another type, and for a fraction or overflow in a whole number.
    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    const std::string& asString() const;

    /// A string without its quotes, nothing for null, anything else as `dump` writes it.
    std::string text() const;
    /// Readers that also take the value in quotes, as servers like to send it. They throw JsonError otherwise.
    bool toBool() const;
    int toInt() const;
    std::int64_t toInt64() const;
    double toDouble() const;

    /// The items of an array or the member values of an object, by position. Other types have none.
    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
    /// Throws JsonError if there is no such position.
    const Json& at(std::size_t position) const;
    const std::string& keyAt(std::size_t position) const;

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const Json* find(std::string_view key) const;
    /// Throws JsonError if there is no such member.
    const Json& at(std::string_view key) const;
    /// The member, or null if there is none.
    const Json& operator[](std::string_view key) const;
    const Json& operator[](std::nullptr_t) const = delete; // Catches `json[0]`; positions go through `at`.

    /// Adds or replaces a member; null becomes an object first.
    Json& set(std::string_view key, Json value);
    /// Appends an item; null becomes an array first.
    Json& push(Json value);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend class JsonBuilder;

    explicit Json(Type type);

    Type kind = Type::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string string;
    std::vector<std::string> keys;
    std::vector<Json> values;
};

} // namespace engine
