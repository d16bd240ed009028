#include "engine/base/Record.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

std::string_view takeFieldName(std::string_view& names) {
    const std::string_view first = names.substr(0, names.find(','));
    names.remove_prefix(std::min(first.size() + 1, names.size()));
    return trim(first);
}

namespace {

template <std::floating_point T>
Json finiteReal(T value) {
    if (std::isnan(value)) return {};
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

void throwOutOfRange(const Json& json) {
    throw JsonError(json.dump() + " is out of range");
}

void rethrowInside(std::string_view place, const JsonError& error) {
    const std::string_view inner = error.what();
    throw JsonError(fmt::format("/{}{}{}", place, inner.starts_with('/') ? "" : ": ", inner));
}

} // namespace engine::detail
