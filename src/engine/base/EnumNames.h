#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

/// The members of one enum, read from the way the compiler spells a list of its values.
class EnumMembers {
public:
    static constexpr int firstValue = -1;
    static constexpr int valueCount = 129;

    explicit EnumMembers(std::string_view spelling);

    std::string nameOf(std::int64_t value) const;
    std::optional<int> valueOf(std::string_view name) const;
    std::vector<int> values() const;
    /// Whether a member has that value; true for any value of an enum with no named members.
    bool has(std::int64_t value) const;

private:
    std::vector<std::pair<int, std::string>> members;
};

template <auto... Values>
const char* spellValues() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... Offsets>
const char* spellEnum(std::integer_sequence<int, Offsets...> /*offsets*/) {
    return spellValues<static_cast<Enum>(EnumMembers::firstValue + Offsets)...>();
}

template <class Enum>
const EnumMembers& enumMembers() {
    static const EnumMembers members(spellEnum<Enum>(std::make_integer_sequence<int, EnumMembers::valueCount>()));
    return members;
}

} // namespace detail

/// The name of a member of an `enum class` as the code spells it, or its number if it has none. Members must lie
/// between -1 and 127.
template <class Enum>
std::string enumName(Enum value) {
    return detail::enumMembers<Enum>().nameOf(static_cast<std::int64_t>(value));
}

/// The member with exactly that name.
template <class Enum>
std::optional<Enum> parseEnum(std::string_view name) {
    const std::optional<int> value = detail::enumMembers<Enum>().valueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// All members, in the order of their values.
template <class Enum>
std::vector<Enum> enumValues() {
    std::vector<Enum> all;
    for (const int value : detail::enumMembers<Enum>().values())
        all.push_back(static_cast<Enum>(value));
    return all;
}

/// A parameter that takes a member of any enum and keeps its name, so that the callee need not know the type.
struct EnumName {
    EnumName() = default;
    template <class Enum>
        requires std::is_enum_v<Enum>
    EnumName(Enum value) : text(enumName(value)) {}

    std::string text;
};

} // namespace engine
