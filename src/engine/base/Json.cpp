/*
 * Reads JSON text into a tree of values, writes such trees back as text, and gives checked access
 * to what they hold. For reading, the library's parser sends events to a handler: one keeps a
 * stack of open containers and builds the tree, the other tracks only depth and the outermost
 * type. Writing walks the tree recursively into one string. An object is two vectors, names and
 * values, matched by index, so whatever changes one must change the other at the same place.
 * Failures in parsing, type checks and lookups by `at` are thrown as JsonError.
 */
#include "engine/base/Json.h"

#include "engine/base/Numbers.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

/// Names the place of a parser's error and nothing of the text around it, which may hold a secret.
JsonError malformed(std::string_view text, std::size_t position) {
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(position, text.size() + 1) - 1, '\n');
    return JsonError(fmt::format("malformed JSON on line {}, at byte {}", line, position));
}

JsonError tooDeep() {
    return JsonError("JSON nested too deeply");
}

} // namespace

/// Builds a value from the parser's events. The parser fixes the names of these functions.
class JsonBuilder final : public nlohmann::json::json_sax_t {
public:
    explicit JsonBuilder(std::string_view text) : text(text) {}

    // Holds null until the outermost value is complete, and is to be read only after the parser
    // has returned.
    Json result;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(std::int64_t value) override { return add(value); }
    bool number_unsigned(std::uint64_t value) override {
        // Whole numbers above the signed 64-bit range become reals and may lose digits:
        // 9223372036854775807 stays an integer, 9223372036854775808 becomes a double.
        return add(std::in_range<std::int64_t>(value) ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string& /*written*/) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_array(std::size_t /*size*/) override { return open(Json::array()); }
    bool end_array() override { return close(); }
    bool start_object(std::size_t /*size*/) override { return open(Json::object()); }
    bool end_object() override { return close(); }
    bool key(std::string& name) override {
        // The name arrives before its value, which `add` or `close` later appends to the same
        // container, so the two vectors line up again once the value is complete. A repeated name
        // is stored again, not merged.
        unfinished.back().keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        // Leaves the parser by exception instead of returning false, so `parse` need not look at
        // the parser's result.
        throw malformed(text, position);
    }

private:
    std::string_view text;

    // A finished value goes into the innermost open container, or becomes the result if none is
    // open.
    bool add(Json value) {
        if (unfinished.empty()) {
            result = std::move(value);
        } else {
            unfinished.back().values.push_back(std::move(value));
        }
        return true;
    }

    bool open(Json container) {
        // Checked before pushing: 64 containers may be open at once, and the 65th is refused.
        if (unfinished.size() == Json::maxDepth) throw tooDeep();
        unfinished.push_back(std::move(container));
        return true;
    }

    bool close() {
        // Taken off the stack before it is added, because `add` looks at the back of the stack for
        // the parent. Added first, the container would be put into itself.
        Json finished = std::move(unfinished.back());
        unfinished.pop_back();
        return add(std::move(finished));
    }

    // The open containers, outermost first. Each is moved into its parent only when it closes.
    std::vector<Json> unfinished;
};

namespace {

/// Follows the parser's events only as far as the outermost type and the depth, so that text of any length is checked
/// at the cost of its deepest nesting.
class JsonChecker final : public nlohmann::json::json_sax_t {
public:
    explicit JsonChecker(std::string_view text) : text(text) {}

    std::optional<Json::Type> outermost;

    bool null() override { return see(Json::Type::Null); }
    bool boolean(bool /*value*/) override { return see(Json::Type::Bool); }
    bool number_integer(std::int64_t /*value*/) override { return see(Json::Type::Integer); }
    bool number_unsigned(std::uint64_t value) override {
        // Draws the same line between integer and real as JsonBuilder, so that `typeOf` agrees
        // with the type of a parsed value.
        return see(std::in_range<std::int64_t>(value) ? Json::Type::Integer : Json::Type::Real);
    }
    bool number_float(double /*value*/, const std::string& /*written*/) override { return see(Json::Type::Real); }
    bool string(std::string& /*value*/) override { return see(Json::Type::String); }
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_array(std::size_t /*size*/) override { return open(Json::Type::Array); }
    bool end_array() override { return close(); }
    bool start_object(std::size_t /*size*/) override { return open(Json::Type::Object); }
    bool end_object() override { return close(); }
    bool key(std::string& /*name*/) override { return true; }
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        throw malformed(text, position);
    }

private:
    bool see(Json::Type type) {
        // A container is reported before its contents, so the first event seen is the outermost
        // value and later ones change nothing.
        if (!outermost) outermost = type;
        return true;
    }

    bool open(Json::Type type) {
        // The same limit as in JsonBuilder, so both refuse the same texts for depth.
        if (depth == Json::maxDepth) throw tooDeep();
        ++depth;
        return see(type);
    }

    bool close() {
        --depth;
        return true;
    }

    std::string_view text;
    int depth = 0;
};

std::string_view typeName(Json::Type type) {
    // In the order of Json::Type, whose number is the index; a new type needs its name at the same
    // place here.
    constexpr std::array names{"null", "a boolean", "a whole number", "a number", "a string", "an array", "an object"};
    return names.at(static_cast<std::size_t>(type));
}

// Appends the whole tree to one buffer. `textOf` moves that buffer out, so a writer serves for one
// text.
class JsonWriter {
public:
    explicit JsonWriter(bool indented) : indented(indented) {}

    std::string textOf(const Json& json) {
        write(json, 0);
        return std::move(out);
    }

private:
    void write(const Json& json, std::size_t depth) {
        switch (json.type()) {
        case Json::Type::Null: out += "null"; break;
        case Json::Type::Bool: out += json.asBool() ? "true" : "false"; break;
        case Json::Type::Integer: out += std::to_string(json.asInt64()); break;
        // The library writes a whole real with a fraction, 2.0 as "2.0", so it is read back as a
        // real and not as an integer.
        case Json::Type::Real: out += nlohmann::json(json.asDouble()).dump(); break;
        case Json::Type::String: writeString(json.asString()); break;
        case Json::Type::Array: writeContainer(json, '[', ']', depth); break;
        case Json::Type::Object: writeContainer(json, '{', '}', depth); break;
        }
    }

    void writeString(const std::string& text) {
        // Most strings are plain ASCII, written as they stand; the library's writer, which copies each one first, is
        // left the others.
        if (std::ranges::all_of(text, needsNoEscape)) {
            out.append(1, '"').append(text).append(1, '"');
            return;
        }
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    static bool needsNoEscape(char character) {
        const auto code = static_cast<unsigned char>(character);
        // Control characters, quotes and backslashes need escaping; bytes from 0x80 up are left to
        // the library, which checks them as UTF-8.
        return code >= ' ' && code < 0x80 && character != '"' && character != '\\';
    }

    // Writes both kinds of container; only objects put a name before each value. Indented,
    // {"a":[1]} has "a" four blanks in, 1 eight blanks in, and each closing bracket on a line at
    // its container's own depth.
    void writeContainer(const Json& json, char opening, char closing, std::size_t depth) {
        out += opening;
        for (std::size_t position = 0; position < json.size(); ++position) {
            if (position > 0) out += ',';
            startLine(depth + 1);
            if (json.isObject()) {
                writeString(json.keyAt(position));
                out += indented ? ": " : ":";
            }
            write(json.at(position), depth + 1);
        }
        // An empty container stays on one line, as "[]" or "{}", even when indented.
        if (!json.empty()) startLine(depth);
        out += closing;
    }

    void startLine(std::size_t depth) {
        constexpr std::size_t indentWidth = 4;
        if (indented) out.append("\n").append(depth * indentWidth, ' ');
    }

    bool indented;
    std::string out;
};

template <class T>
T orThrow(std::optional<T> parsed, Json::Type needed) {
    // The message names the type that was needed but not the string itself.
    if (!parsed) throw JsonError(fmt::format("the string does not hold {}", typeName(needed)));
    return *parsed;
}

// Checks before casting, so 3000000000 throws instead of wrapping to a negative number.
int narrowed(std::int64_t whole) {
    if (!std::in_range<int>(whole)) throw JsonError(fmt::format("{} is out of range", whole));
    return static_cast<int>(whole);
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Type type) : kind(type) {}
// A boolean lives in `integer` as 0 or 1, which also lets `operator==` compare it without a case
// of its own.
Json::Json(bool value) : kind(Type::Bool), integer(value ? 1 : 0) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
Json::Json(float value) : Json(parseDouble(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : kind(Type::Real), real(value) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(std::string value) : kind(Type::String), string(std::move(value)) {}
Json::Json(const Json& other) = default;
// Copies `kind` and the numbers, so a value that was moved from keeps its type and does not turn
// null.
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // Copied first, as `other` may be a part of this value.
    *this = Json(other);
    return *this;
}

Json Json::array() {
    return Json(Type::Array);
}

Json Json::array(std::initializer_list<Json> items) {
    Json json = array();
    json.values = items;
    return json;
}

Json Json::object() {
    return Json(Type::Object);
}

// Goes through `set`, so a repeated name replaces the earlier value in its old place: a=1, b=2,
// a=3 gives a=3, b=2. Parsed text keeps both members instead.
Json Json::object(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json json = object();
    for (const auto& [key, value] : members)
        json.set(key, value);
    return json;
}

Json Json::parse(std::string_view text) {
    JsonBuilder builder(text);
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
    return std::move(builder.result);
}

// Runs through the whole text even though the first event settles the type, so "[1," throws rather
// than passing as an array.
Json::Type Json::typeOf(std::string_view text) {
    JsonChecker checker(text);
    nlohmann::json::sax_parse(text.begin(), text.end(), &checker);
    return checker.outermost.value_or(Type::Null);
}

std::optional<Json> Json::tryParse(std::string_view text) {
    try {
        return parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::dump() const {
    return JsonWriter(false).textOf(*this);
}

std::string Json::pretty() const {
    return JsonWriter(true).textOf(*this);
}

void Json::require(Type needed) const {
    if (kind != needed) throw JsonError(fmt::format("expected {}, found {}", typeName(needed), typeName(kind)));
}

bool Json::asBool() const {
    require(Type::Bool);
    return integer != 0;
}

int Json::asInt() const {
    return narrowed(asInt64());
}

std::int64_t Json::asInt64() const {
    constexpr double firstTooLarge = 0x1p63;
    // A real with a whole value counts as an integer: 3.0 gives 3, while 3.5 falls through to
    // `require` and throws. NaN fails the comparison with itself and the infinities fail the size
    // test, so neither reaches the conversion. The bound is 2^63, the first double above the
    // 64-bit range.
    if (kind == Type::Real && real == std::trunc(real) && std::abs(real) < firstTooLarge) return engine::toInt64(real);
    require(Type::Integer);
    return integer;
}

double Json::asDouble() const {
    // Integers beyond 2^53 may be rounded here, as a double cannot hold each of them.
    if (kind == Type::Integer) return static_cast<double>(integer);
    require(Type::Real);
    return real;
}

const std::string& Json::asString() const {
    require(Type::String);
    return string;
}

std::string Json::text() const {
    if (isNull()) return {};
    return isString() ? string : dump();
}

bool Json::toBool() const {
    // Only a string is parsed; a number is not taken for a boolean and throws in `asBool`.
    return isString() ? orThrow(parseBool(string), Type::Bool) : asBool();
}

int Json::toInt() const {
    // Read with 64 bits first, so a number too large for an int is reported as out of range,
    // whether it came quoted or not.
    return narrowed(toInt64());
}

std::int64_t Json::toInt64() const {
    return isString() ? orThrow(parseInt64(string), Type::Integer) : asInt64();
}

double Json::toDouble() const {
    return isString() ? orThrow(parseDouble(string), Type::Real) : asDouble();
}

const Json& Json::at(std::size_t position) const {
    // Types without items have size 0, so every position throws for them too.
    if (position >= size()) throw JsonError(fmt::format("nothing at position {} of {}", position, typeName(kind)));
    return values[position];
}

const std::string& Json::keyAt(std::size_t position) const {
    // Tests `keys` rather than `size()`, as an array has values but no names.
    if (position >= keys.size()) throw JsonError(fmt::format("no key at position {} of {}", position, typeName(kind)));
    return keys[position];
}

// Gives null for a value that is not an object, since it has no keys. The pointer leads into
// `values`, so adding or erasing members can leave it dangling.
const Json* Json::find(std::string_view key) const {
    // From the back: of two parsed members with one name, the later holds.
    for (std::size_t end = keys.size(); end > 0; --end) {
        if (keys[end - 1] == key) return &values[end - 1];
    }
    return nullptr;
}

const Json& Json::at(std::string_view key) const {
    const Json* member = find(key);
    if (!member) throw JsonError(fmt::format("no member \"{}\" in {}", key, typeName(kind)));
    return *member;
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null stands in for every absent member, so lookups can be chained: json["a"]["b"]
    // is null if either name is missing.
    static const Json missing;
    const Json* member = find(key);
    return member ? *member : missing;
}

Json& Json::set(std::string_view key, Json value) {
    if (isNull()) kind = Type::Object;
    require(Type::Object);
    // An existing member keeps its position and its name, and only the value changes. The pointer
    // from `find` is const, so it is turned into an index to reach the slot for writing.
    if (const Json* member = find(key)) {
        *(values.begin() + (member - values.data())) = std::move(value);
    } else {
        keys.emplace_back(key);
        values.push_back(std::move(value));
    }
    return *this;
}

Json& Json::push(Json value) {
    if (isNull()) kind = Type::Array;
    require(Type::Array);
    values.push_back(std::move(value));
    return *this;
}

void Json::erase(std::string_view key) {
    const Json* member = find(key);
    if (!member) return;
    // Worked out before either vector changes, then used for both, so the remaining names still
    // match their values.
    const std::ptrdiff_t position = member - values.data();
    keys.erase(keys.begin() + position);
    values.erase(values.begin() + position);
}

bool Json::operator==(const Json& other) const {
    // An integer and a real compare by value, so 1 equals 1.0.
    if (isNumber() && other.isNumber() && kind != other.kind) return asDouble() == other.asDouble();
    // Fields that a type does not use keep their defaults, so comparing all of them is enough.
    // Names are compared by position: {"a":1,"b":2} and {"b":2,"a":1} are not equal.
    return kind == other.kind && integer == other.integer && real == other.real && string == other.string &&
           keys == other.keys && values == other.values;
}

} // namespace engine
