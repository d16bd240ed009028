#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::InvitationCode {

/// A user id as a player reads it out and types it in: at least four letters and digits, leaving out those that are
/// easily taken for others, and after a dash a check letter, as in "1K58-M".
std::string write(std::int64_t userId);
/// Takes small letters, blanks and dashes anywhere, and O, I or L for 0 and 1. One letter mistyped, or two neighbours
/// swapped, fail the check and read as nothing.
std::optional<std::int64_t> read(std::string_view code);

} // namespace game::InvitationCode
