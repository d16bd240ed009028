#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rule for the names and texts that players write for others to read, which the game checks before it sends one
// and its server checks again: players' names, families' names and their announcements.

namespace wire::names {

/// A name is one line; an announcement may break its lines.
enum class Lines { One, Several };

struct Rule {
    /// In characters.
    std::size_t longest = 0;
    Lines lines = Lines::One;
};

/// The server's name of a player is the nickname followed by the account's id.
constexpr Rule playerName{64};
constexpr Rule familyNameAtFounding{23};
constexpr Rule familyTextAtFounding{99, Lines::Several};
constexpr Rule familyNameWhenEdited{24};
constexpr Rule familyTextWhenEdited{100, Lines::Several};

enum class Verdict {
    Fits,
    /// Whole UTF-8, with a letter that shows and no control character but the line breaks that the rule allows, yet
    /// longer than it allows.
    TooLong,
    /// No name at all: broken UTF-8, nothing that shows (blanks, invisible formatting, accents with no letter under
    /// them), a control character, or a code point that is no character (one not yet assigned, or a non-character).
    Unfit,
};

Verdict judge(std::string_view text, Rule rule);

inline bool fits(std::string_view text, Rule rule) {
    return judge(text, rule) == Verdict::Fits;
}

/// The text with Windows' line ends, and old Macs' lone returns, as plain line breaks: what a pasted text brings.
std::string withPlainLineBreaks(std::string_view text);

/// What a name is compared by for "already taken", so that names that only look different are one: the name in its
/// compatibility normal form, without the characters that show nothing, its blanks folded to single spaces and
/// trimmed, whatever the case of its letters, and each letter replaced by the one that Unicode's table of confusable
/// characters gives for it, so that a Cyrillic "а" is the Latin "a" and a Cyrillic "М" the Latin "M". Names are kept
/// and shown as their players wrote them; only the keys are compared.
std::string foldedKey(std::string_view name);

/// The other key that "already taken" compares: the name as `foldedKey` cleans it, each letter replaced by the one
/// that it looks like as written, then its case folded and its small letters replaced in turn. It catches the small
/// letters that look like another letter than their capitals do, which `foldedKey` folds by their capitals: a Greek
/// "ν" looks like a "v", its capital like an "N". Two names are one where either key is the same.
std::string writtenKey(std::string_view name);

} // namespace wire::names
