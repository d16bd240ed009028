/*
 * Cuts the compiler's spelling of a run of consecutive enum values into names, pairing each with
 * its number by position alone. Values without a member are spelled as casts and left out, so the
 * list stays short and in rising order. The constructor does this work once, and the lookups then
 * scan the list from its front.
 */
#include "engine/base/EnumNames.h"

#include "engine/base/Strings.h"

#include <algorithm>

namespace engine::detail {

// The spelling ends like "[Values = <(game::City)-1, game::City::NewYork, (game::City)1>]".
EnumMembers::EnumMembers(std::string_view spelling) {
    // Drops the last '>' and all after it, so the spelling must contain one.
    spelling.remove_suffix(spelling.size() - spelling.rfind('>'));
    int value = firstValue;
    for (const std::string_view item : split(spelling, ',')) {
        // "game::City::NewYork" leaves "NewYork", while "(game::City)-1" leaves "-1", which parses
        // as a number and so marks a value without a member.
        const std::string_view name = item.substr(item.find_last_of(":) ") + 1);
        if (!parseInt64(name)) members.emplace_back(value, name);
        // Counts skipped items too, or every later name would get too low a number.
        ++value;
    }
}

std::string EnumMembers::nameOf(std::int64_t value) const {
    const auto found = std::ranges::find_if(members, [&](const auto& member) { return member.first == value; });
    return found == members.end() ? std::to_string(value) : found->second;
}

std::optional<int> EnumMembers::valueOf(std::string_view name) const {
    const auto found = std::ranges::find_if(members, [&](const auto& member) { return member.second == name; });
    return found == members.end() ? std::nullopt : std::optional(found->first);
}

bool EnumMembers::has(std::int64_t value) const {
    return members.empty() || std::ranges::any_of(members, [&](const auto& member) { return member.first == value; });
}

std::vector<int> EnumMembers::values() const {
    std::vector<int> all;
    all.reserve(members.size());
    for (const auto& [value, name] : members)
        all.push_back(value);
    return all;
}

} // namespace engine::detail
