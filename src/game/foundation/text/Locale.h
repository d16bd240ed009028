#pragma once

#include "engine/base/State.h"
#include "engine/core/Event.h"

#include <map>
#include <optional>

namespace game {

/// The numbers are kept in the preference "locale", and the names are those of the files in assets/text/.
// clang-format off
enum class Language {
    Arabic = 1, Bulgarian = 4, Czech = 7, Danish = 8, Dutch = 9, English = 10, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22, Korean = 23, Polish = 27,
    Portuguese = 28, Russian = 30, Slovak = 32, Spanish = 34, Swedish = 35, Thai = 36, Turkish = 37, Vietnamese = 39,
    ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42
};
// clang-format on

/// The texts of the player's language, which are read on first use.
class Locale {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    /// The one chosen, else the machine's.
    static Language PlayerLanguage();
    /// The machine's own, whatever the player chose.
    static Language MachineLanguage();
    /// The name of the file in use: "English" where the player's language has none.
    static const std::string& CurrentLanguage();
    /// Remembers the choice and changes the texts on screen.
    static void switchLanguage(Language language);
    static inline auto& languageChanged = engine::state<engine::Event<>>();

    /// Nothing for a missing key.
    static std::optional<std::string> find(std::string_view key);
    /// All the texts of a language, or the English ones where it has no file; the texts in use stay as they are.
    /// Each language's file is read on first use.
    static const Texts& textsOf(Language language);
    /// A key and its text a line, parted by "=" or a tab; "\n" in a text is a line break.
    static Texts parse(std::string_view file);

private:
    static void load(Language language);

    static inline auto& currentLanguage = engine::state<std::string>();
    /// One of `textsByLanguage`, whose entries stay where they are as others are added; set with `currentLanguage`.
    static inline auto& CurrentLanguageStrings = engine::state<const Texts*>();
    static inline auto& textsByLanguage = engine::state<std::map<Language, Texts>>();
};

} // namespace game
