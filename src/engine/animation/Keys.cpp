/*
 * Cuts the text of keys, frame names and lists into pieces. splitKeys() leaves each value for the
 * caller to read. Those values, like the pieces of splitList() and splitNames(), are views into
 * the given text, which must outlive them; expandFrames() returns strings of its own.
 */
#include "engine/animation/Keys.h"

#include "engine/base/Strings.h"
#include "engine/scenefile/FieldValue.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr int mostFrames = 1000;

WrittenKey readKey(std::string_view text, Ease usualEase) {
    const std::size_t colon = text.find(':');
    const std::vector<std::string_view> head = splitWords(text.substr(0, colon));
    if (colon == std::string_view::npos || head.empty() || head.size() > 2) {
        throw std::invalid_argument(fmt::format(R"("{}" should be "time: value" or "time easing: value")", text));
    }
    return {readNumber(head[0]), head.size() == 2 ? parseEase(head[1]) : usualEase, trim(text.substr(colon + 1))};
}

void appendFrameRange(std::string_view word, std::vector<std::string>& frames) {
    const std::size_t open = word.find('{');
    // A search that starts from npos finds nothing, so a missing ".." or a brace out of order ends
    // up in close, and one test covers all.
    const std::size_t dots = word.find("..", open);
    const std::size_t close = word.find('}', dots);
    const auto unreadable = [word] { return std::invalid_argument(fmt::format("\"{}\" is no range of frames", word)); };
    if (close == std::string_view::npos) throw unreadable();

    const std::string_view firstText = word.substr(open + 1, dots - open - 1);
    // An unreadable number becomes -1 and fails the range test below.
    const int first = parseInt(firstText).value_or(-1);
    const int last = parseInt(word.substr(dots + 2, close - dots - 2)).value_or(-1);
    if (std::min(first, last) < 0 || std::max(first, last) > mostFrames) throw unreadable();

    // A leading zero sets the width: {00..11} gives 00, 01 and so on, while {8..11} gives 8, 9,
    // 10, 11.
    const std::size_t digits = firstText.starts_with('0') ? firstText.size() : 1;
    const int direction = last < first ? -1 : 1;
    // Stops one step past last, so that last itself is included: {3..1} gives 3, 2, 1.
    for (int number = first; number != last + direction; number += direction) {
        frames.push_back(fmt::format("{}{:0{}}{}", word.substr(0, open), number, digits, word.substr(close + 1)));
    }
}

} // namespace

std::vector<WrittenKey> splitKeys(std::string_view text, Ease usualEase) {
    if (text.find_first_of(":;") == std::string_view::npos) return {{0, usualEase, trim(text)}};

    std::vector<WrittenKey> keys;
    for (const std::string_view piece : splitList(text, ';'))
        keys.push_back(readKey(piece, usualEase));
    // Equal times pass, which lets a value jump. With the keys in order, checking the first for a
    // negative time covers the rest.
    if (keys.empty() || keys.front().time < 0 || !std::ranges::is_sorted(keys, {}, &WrittenKey::time)) {
        throw std::invalid_argument(fmt::format("the keys \"{}\" should run forwards from time 0", text));
    }
    return keys;
}

float readNumber(std::string_view text) {
    const std::optional<float> number = parseFloat(text);
    if (!number || !std::isfinite(*number)) throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    return *number;
}

std::vector<std::string> expandFrames(std::string_view text) {
    std::vector<std::string> frames;
    for (const std::string_view word : splitWords(text)) {
        if (contains(word, "{"))
            appendFrameRange(word, frames);
        else
            frames.emplace_back(word);
    }
    return frames;
}

std::vector<std::string_view> splitList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces = split(text, separator);
    for (std::string_view& piece : pieces)
        piece = trim(piece);
    // Drops what doubled or trailing separators leave, so several blanks count as one.
    std::erase(pieces, std::string_view());
    return pieces;
}

std::vector<std::string_view> splitNames(std::string_view text) {
    return splitList(text, contains(text, ",") ? ',' : ' ');
}

} // namespace engine
