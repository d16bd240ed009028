#include "game/social/friends/InvitationCode.h"

#include <cctype>
#include <vector>

namespace game::InvitationCode {
namespace {

/// Without I, L and O, which are read as 1 and 0, and without U and V, which are easily mixed up: 31 letters, a prime.
constexpr std::string_view letters = "0123456789ABCDEFGHJKMNPQRSTWXYZ";
constexpr auto base = static_cast<std::int64_t>(letters.size());
constexpr std::size_t shortestNumber = 4;
/// Twelve letters hold more ids than a server hands out, and stay clear of overflow.
constexpr std::size_t longestNumber = 12;

/// Each letter weighed by its place from 1. In a good code, check letter included, it is a multiple of the base: as the
/// base is prime, any one letter changed or two neighbours swapped break that.
std::int64_t weightedSum(const std::vector<std::int64_t>& values) {
    std::int64_t sum = 0;
    for (std::size_t place = 0; place < values.size(); ++place)
        sum += static_cast<std::int64_t>(place + 1) * values[place];
    return sum % base;
}

std::optional<std::int64_t> valueOf(char typed) {
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(typed)));
    if (letter == 'O') letter = '0';
    if (letter == 'I' || letter == 'L') letter = '1';
    const auto position = letters.find(letter);
    if (position == std::string_view::npos) return std::nullopt;
    return static_cast<std::int64_t>(position);
}

char letterOf(std::int64_t value) {
    return letters[static_cast<std::size_t>(value)];
}

} // namespace

std::string write(std::int64_t userId) {
    std::vector<std::int64_t> values;
    for (std::int64_t rest = userId; rest > 0 || values.size() < shortestNumber; rest /= base)
        values.insert(values.begin(), rest % base);

    std::string code;
    for (const std::int64_t value : values)
        code += letterOf(value);
    values.push_back(0);
    while (weightedSum(values) != 0)
        ++values.back();
    return code + '-' + letterOf(values.back());
}

std::optional<std::int64_t> read(std::string_view code) {
    std::vector<std::int64_t> values;
    for (const char typed : code) {
        if (typed == '-' || std::isspace(static_cast<unsigned char>(typed))) continue;
        const auto value = valueOf(typed);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    if (values.size() < 2 || values.size() > longestNumber + 1 || weightedSum(values) != 0) return std::nullopt;

    std::int64_t userId = 0;
    for (std::size_t place = 0; place + 1 < values.size(); ++place)
        userId = userId * base + values[place];
    if (userId <= 0) return std::nullopt;
    return userId;
}

} // namespace game::InvitationCode
