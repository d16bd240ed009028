/*
 * Wraps RE2 so that a pattern is compiled and checked once, in the constructor, and each search
 * then runs on that shared read-only result.
 */
#include "engine/base/Regex.h"

#include <re2/re2.h>

#include <stdexcept>

namespace engine {
namespace {

re2::StringPiece piece(std::string_view text) {
    return {text.data(), text.size()};
}

} // namespace

Regex::Regex(std::string_view pattern) : compiled(std::make_shared<RE2>(piece(pattern), RE2::Quiet)) {
    // RE2 doesn't throw, and with Quiet it logs nothing either, so ok() is the one sign of a
    // broken pattern.
    if (!compiled->ok()) throw std::invalid_argument("bad regular expression: " + compiled->error());
}

bool Regex::matchesWhole(std::string_view text) const {
    return RE2::FullMatch(piece(text), *compiled);
}

bool Regex::occursIn(std::string_view text) const {
    return RE2::PartialMatch(piece(text), *compiled);
}

std::optional<std::vector<std::string>> Regex::find(std::string_view text) const {
    const int count = compiled->NumberOfCapturingGroups() + 1;
    std::vector<re2::StringPiece> groups(static_cast<std::size_t>(count));
    if (!compiled->Match(piece(text), 0, text.size(), RE2::UNANCHORED, groups.data(), count)) return std::nullopt;

    std::vector<std::string> texts;
    texts.reserve(groups.size());
    // A group that took no part in the match gives an empty text, so "(a)|(b)" on "b" yields "b",
    // "", "b".
    for (const re2::StringPiece& group : groups)
        texts.emplace_back(group.begin(), group.end());
    return texts;
}

std::string Regex::replaceAll(std::string_view text, std::string_view replacement) const {
    std::string result(text);
    RE2::GlobalReplace(&result, *compiled, piece(replacement));
    return result;
}

} // namespace engine
