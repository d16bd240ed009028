#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace re2 {
class RE2;
}

namespace engine {

/// A regular expression in RE2's syntax. Compiling one is slow, so keep it in a `static const`.
class Regex {
public:
    /// Throws std::invalid_argument for a broken pattern.
    explicit Regex(std::string_view pattern);

    bool matchesWhole(std::string_view text) const;
    bool occursIn(std::string_view text) const;
    /// The first match: element 0 is all of it, the others are its groups.
    std::optional<std::vector<std::string>> find(std::string_view text) const;
    /// In `replacement`, "\1" is the first group.
    std::string replaceAll(std::string_view text, std::string_view replacement) const;

private:
    std::shared_ptr<const re2::RE2> compiled;
};

} // namespace engine
