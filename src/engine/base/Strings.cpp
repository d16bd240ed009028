/*
 * Cuts, searches, converts and fills UTF-8 text. Work on letters and character counts goes through
 * UTF-32: `decode` turns broken bytes into U+FFFD, so `encode` gets only valid code points. Number
 * parsing runs through `parseWhole`, which also reads the hex digits of percent escapes and the
 * index of a place in `formatTextWith`. Functions that return string views point into the caller's
 * text, which must outlive them.
 */
#include "engine/base/Strings.h"

#include "engine/base/Numbers.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

/// A run of capitals whose small letters lie `distance` code points further on.
struct CaseRange {
    char32_t firstCapital;
    char32_t lastCapital;
    char32_t distance;
};

// The Latin ranges leave out × (U+00D7), which isn't a letter though ÷ lies 32 further on. Letters
// with a distance of 1 stand alone, since capitals and small letters alternate there.
constexpr std::array caseRanges{
    CaseRange{U'A', U'Z', 32}, CaseRange{U'À', U'Ö', 32}, CaseRange{U'Ø', U'Þ', 32}, CaseRange{U'Œ', U'Œ', 1},
    CaseRange{U'Ğ', U'Ğ', 1},  CaseRange{U'Ş', U'Ş', 1},  CaseRange{U'Ѐ', U'Џ', 80}, CaseRange{U'А', U'Я', 32},
};

char32_t smallLetter(char32_t letter) {
    for (const CaseRange& range : caseRanges) {
        if (letter >= range.firstCapital && letter <= range.lastCapital) return letter + range.distance;
    }
    return letter;
}

char32_t capitalLetter(char32_t letter) {
    for (const CaseRange& range : caseRanges) {
        // For a code point below the distance this wraps round to a huge unsigned value, which no
        // range holds. For я, U+044F less 32 is U+042F, Я.
        const char32_t capital = letter - range.distance;
        if (capital >= range.firstCapital && capital <= range.lastCapital) return capital;
    }
    return letter;
}

std::u32string decode(std::string_view text) {
    std::u32string characters;
    for (const auto* next = text.begin(); next != text.end();) {
        const auto* broken = utf8::find_invalid(next, text.end());
        utf8::utf8to32(next, broken, std::back_inserter(characters));
        if (broken == text.end()) break;
        characters += U'\uFFFD';
        // Going on just one byte later keeps a valid character that follows: "a\xFFb" becomes
        // three characters.
        next = broken + 1;
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string mapLetters(std::string_view text, char32_t (*change)(char32_t)) {
    std::u32string characters = decode(text);
    std::ranges::transform(characters, characters.begin(), change);
    return encode(characters);
}

template <class Number, class... Base>
std::optional<Number> parseWhole(std::string_view text, Base... base) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    // The second test refuses trailing text such as "12x"; empty text and a number too large for
    // the type come back as errors.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return number;
}

template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    text = trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here; "+-5" keeps its plus and
    // is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return parseWhole<Number>(text);
}

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || contains("-._~", {&c, 1});
}

/// The text for what stands between a pair of braces, such as "1:D2".
std::optional<std::string> fillPlace(std::string_view place, std::initializer_list<TextArgument> arguments) {
    const std::size_t colon = place.find(':');
    const auto index = parseWhole<std::size_t>(place.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    try {
        return arguments.begin()[*index].text(colon == std::string_view::npos ? "" : place.substr(colon + 1));
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too, so an empty text gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t length = std::min(text.find_first_of("\r\n"), text.size());
        // Between the \r and \n of one line ending lies an empty piece, which is dropped here like
        // a blank line.
        if (length > 0) lines.push_back(text.substr(0, length));
        // The last line may have no ending to remove, and remove_prefix must not go past the end.
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return lines;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 each time and never use up the text.
    if (from.empty()) return std::string(text);
    std::string result;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string toLower(std::string_view text) {
    return mapLetters(text, smallLetter);
}

std::string toUpper(std::string_view text) {
    return mapLetters(text, capitalLetter);
}

bool equalsIgnoringCase(std::string_view left, std::string_view right) {
    return toLower(left) == toLower(right);
}

std::optional<int> parseInt(std::string_view text) {
    return parseNumber<int>(text);
}

std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseNumber<std::int64_t>(text);
}

std::optional<float> parseFloat(std::string_view text) {
    return parseNumber<float>(text);
}

std::optional<double> parseDouble(std::string_view text) {
    return parseNumber<double>(text);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = toLower(trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::string uriEscape(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char c : text) {
        if (isUnreserved(c) || keep.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Without the cast, a byte above 0x7F could be a negative char and print with a minus
            // sign; é becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::optional<std::string> uriUnescape(std::string_view text) {
    std::string plain;
    for (std::size_t escape = text.find('%'); escape != std::string_view::npos; escape = text.find('%')) {
        const std::string_view digits = text.substr(escape + 1, 2);
        const auto byte = parseWhole<unsigned char>(digits, 16);
        // The length test is needed because `parseWhole` would accept the lone digit of "%4".
        if (digits.size() < 2 || !byte) return std::nullopt;
        plain.append(text.substr(0, escape)).push_back(static_cast<char>(*byte));
        // A decoded byte has already left the search, so "%2541" gives "%41" and isn't unescaped
        // twice.
        text.remove_prefix(escape + 3);
    }
    return plain.append(text);
}

std::size_t utf8Length(std::string_view text) {
    return decode(text).size();
}

std::string utf8Truncate(std::string_view text, std::size_t maxCharacters) {
    return encode(decode(text).substr(0, maxCharacters));
}

// The number is read back from the printed text, which needs `plain` declared before `number`.
// Widening the float instead would turn 0.1 into about 0.10000000149 under a pattern.
TextArgument::TextArgument(float value) : plain(numberText(value)), number(parseDouble(plain)) {}

TextArgument::TextArgument(double value) : plain(numberText(value)), number(value) {}

std::string TextArgument::text(std::string_view pattern) const {
    return number && !pattern.empty() ? formatNumber(*number, pattern) : plain;
}

std::string formatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            result += pattern.front();
            pattern.remove_prefix(2);
            continue;
        }
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : fillPlace(pattern.substr(1, close - 1), arguments);
        // A place that can't be filled gives up only its "{" and the scan goes on right behind it,
        // so "{x{0}" still gets its "{0}" filled. Text from an argument goes straight to the
        // result, so braces in it aren't read as places.
        result += filled ? std::string_view(*filled) : pattern.substr(0, 1);
        pattern.remove_prefix(filled ? close + 1 : 1);
    }
    return result;
}

} // namespace engine
