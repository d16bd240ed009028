/*
 * Splits field lists, converts real numbers to and from what JSON can hold, and throws the errors
 * for the record templates. An error starts at the innermost value, and `rethrowInside` adds one
 * step of the path at each level on the way out.
 */
#include "engine/base/Record.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

// The result is a view into the caller's text, which must outlive it. "amount, later(location)"
// gives "amount" and then "location"; the last name has no comma, hence the bound on what is
// removed.
std::string_view takeFieldName(std::string_view& names) {
    std::string_view first = names.substr(0, names.find(','));
    names.remove_prefix(std::min(first.size() + 1, names.size()));
    first = trim(first);
    // A field that came later is listed as later(member): its name is the member inside.
    constexpr std::string_view laterMark = "later(";
    if (first.starts_with(laterMark) && first.ends_with(')'))
        first = trim(first.substr(laterMark.size(), first.size() - laterMark.size() - 1));
    return first;
}

// One list per thread, so records written at the same time do not mix their names.
std::vector<std::string_view>& fieldsBeingWritten() {
    thread_local std::vector<std::string_view> names;
    return names;
}

namespace {

template <std::floating_point T>
Json finiteReal(T value) {
    if (std::isnan(value)) {
        // No play should leave an amount NaN: the record keeps its default on the next read.
        std::string place;
        // Only `FieldWriter` adds names, so list positions and map keys do not show in this path.
        for (const std::string_view name : fieldsBeingWritten())
            place.append("/").append(name);
        log::warning(fmt::format("{} is NaN and is saved as none", place.empty() ? "A number" : place));
        return {};
    }
    // NaN had to be dealt with above, as clamping would let it through. The limits are those of
    // `T`, so a float's infinity is saved as a number that a float can hold again.
    return std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

} // namespace

Json savedReal(double value) {
    return finiteReal(value);
}

Json savedReal(float value) {
    return finiteReal(value);
}

std::int64_t readIntegerKey(const std::string& key) {
    const std::optional<std::int64_t> number = parseInt64(key);
    if (!number) throw JsonError(fmt::format("the key \"{}\" is not a whole number", key));
    return *number;
}

std::optional<double> readReal(const Json& json, double largest) {
    if (json.isNull()) return std::nullopt;
    if (!json.isString()) return json.asDouble();

    // Older versions of the game spelt what JSON lacks.
    const std::string& spelling = json.asString();
    // `largest` comes from the caller's type, which keeps the result finite when `readFloat`
    // narrows it.
    if (spelling == "Infinity") return largest;
    if (spelling == "-Infinity") return -largest;
    if (spelling == "NaN") return std::nullopt;
    return json.asDouble();
}

void throwNoField() {
    throw JsonError("the record holds none of its fields");
}

void throwMissing(std::string_view name) {
    throw JsonError(fmt::format("/{}: missing, though every version of the game writes it", name));
}

void throwNull(std::string_view what) {
    throw JsonError(fmt::format("null where the game writes {}", what));
}

void throwNoMember(std::int64_t value) {
    throw JsonError(fmt::format("{} names no member", value));
}

void throwOutOfRange(const Json& json) {
    throw JsonError(json.dump() + " is out of range");
}

// Text that already starts with a path is joined directly, other text after a colon: "null" inside
// `amount` inside `gear` becomes "/amount: null" and then "/gear/amount: null".
void rethrowInside(std::string_view place, const JsonError& error) {
    const std::string_view inner = error.what();
    throw JsonError(fmt::format("/{}{}{}", place, inner.starts_with('/') ? "" : ": ", inner));
}

} // namespace engine::detail
