/*
 * Checks the translated texts against the English ones and reports every mismatch as a non-fatal
 * failure, so that a single run lists them all. Each folder under the text folder becomes a
 * Language, which maps file names to parsed texts, and the tests walk those maps and look up
 * counterparts by file or by key. English is the reference and is read once; the translations are
 * read from disk again by each test that asks for them. The last two tests add English to the
 * list, since its own texts must meet those rules too.
 */
#include "FoundationTest.h"
#include "engine/base/Strings.h"
#include "engine/graphics/text/Fonts.h"
#include "engine/graphics/text/Markup.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/text/Locale.h"

#include <filesystem>
#include <fmt/format.h>

// The text sources of every language, read as they lie in the checkout: a translation is checked against English
// file by file, so that a failure can say which line to add where.

namespace game {
namespace {

namespace fs = std::filesystem;

// Relative, so the tests must run from the directory that holds "assets"; elsewhere the directory
// iterators throw.
const fs::path textFolder = "assets/text";

/// The texts of one source file, without its comment lines.
Locale::Texts readSource(const fs::path& file) {
    const std::string source = engine::readTextFile(file);
    std::string kept;
    for (const std::string_view line : engine::splitLines(source)) {
        // Only a "#" in the first column marks a comment here; an indented one goes on to the
        // parser as text.
        if (line.starts_with('#')) continue;
        kept.append(line).append("\n");
    }
    return Locale::parse(kept);
}

// One language's folder: the name is the folder's own and reappears in the paths of the failure
// messages.
struct Language {
    std::string name;
    /// By the name of the source file, such as "idle.txt".
    std::map<std::string, Locale::Texts> files;
};

Language readLanguage(const std::string& name) {
    Language language{name, {}};
    for (const auto& entry : fs::directory_iterator(textFolder / name)) {
        // Subfolders are not searched, and files with another extension are passed over.
        if (entry.path().extension() == ".txt") language.files[entry.path().filename()] = readSource(entry.path());
    }
    return language;
}

const Language& english() {
    static const Language english = readLanguage("English");
    return english;
}

std::vector<Language> translations() {
    std::vector<Language> languages;
    for (const auto& entry : fs::directory_iterator(textFolder)) {
        // The folder test also keeps out "kept.txt", which lies beside the language folders.
        if (entry.is_directory() && entry.path().filename() != "English")
            languages.push_back(readLanguage(entry.path().filename()));
    }
    return languages;
}

/// The keys whose English text every language shows as it stands.
std::vector<std::string> keptKeys() {
    const std::string list = engine::readTextFile(textFolder / "kept.txt");
    std::vector<std::string> keys;
    for (const std::string_view line : engine::splitLines(list)) {
        // Trimming comes first, so blank lines drop out and an indented "#" still starts a
        // comment, unlike in readSource.
        const std::string key(engine::trim(line));
        if (!key.empty() && !key.starts_with('#')) keys.push_back(key);
    }
    return keys;
}

/// What a translation must carry over unchanged, in any order: format fields such as "{0}" or "{1:D2}", line
/// breaks and markup tags.
std::vector<std::string> placeholdersOf(std::string_view text) {
    // For example, "<b>{0}</b>" followed by a line break gives "<b>", "{0}", "</b>" and "\n",
    // sorted to "</b>", "<b>", "\n", "{0}".
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') {
            // Stored as a backslash and an "n", so that a failure prints it visibly.
            found.emplace_back("\\n");
            continue;
        }
        const char closing = text[at] == '{' ? '}' : text[at] == '<' ? '>' : '\0';
        const std::size_t end = closing ? text.find(closing, at) : std::string_view::npos;
        // An opening bracket without its closing one counts as plain text.
        if (end == std::string_view::npos) continue;
        found.emplace_back(text.substr(at, end - at + 1));
        // Going on from the closing bracket makes "<a={0}>" one entry, with no separate "{0}".
        at = end;
    }
    // Sorting lets a translation reorder its fields, but repeats stay: two "{0}" in English need
    // two in the translation.
    std::ranges::sort(found);
    return found;
}

// Searches the files in order of name and returns the first match. A missing key and an empty text
// both give an empty string, so callers can't tell them apart.
std::string findText(const Language& language, std::string_view key) {
    for (const auto& [file, texts] : language.files) {
        if (const auto entry = texts.find(key); entry != texts.end()) return entry->second;
    }
    return {};
}

using LanguageFiles = FoundationTest;

TEST_F(LanguageFiles, HoldEveryEnglishKeyInTheSameFileAndNoOther) {
    for (const Language& language : translations()) {
        for (const auto& [file, texts] : english().files) {
            const auto translated = language.files.find(file);
            const Locale::Texts none;
            // A file the translation lacks counts as empty, so each of its English keys is
            // reported by itself.
            const Locale::Texts& ofLanguage = translated == language.files.end() ? none : translated->second;
            for (const auto& [key, text] : texts) {
                if (!ofLanguage.contains(key))
                    ADD_FAILURE() << fmt::format(
                        "The key \"{0}\" is missing from assets/text/{1}/{2}. Add the line \"{0}=...\" there, with "
                        "the {1} for the English \"{3}\" (see docs/glossary.md).",
                        key, language.name, file, text);
            }
        }
        // The reverse direction finds surplus keys. A key put in the wrong file is thus reported
        // twice: missing from one file and surplus in the other.
        for (const auto& [file, texts] : language.files) {
            const auto inEnglish = english().files.find(file);
            for (const auto& [key, text] : texts) {
                if (inEnglish == english().files.end() || !inEnglish->second.contains(key))
                    ADD_FAILURE() << fmt::format(
                        "assets/text/{}/{} has the key \"{}\", which assets/text/English/{} lacks. Remove the line, "
                        "or move it to the file whose English has the key.",
                        language.name, file, key, file);
            }
        }
    }
}

TEST_F(LanguageFiles, KeepThePlaceholdersLineBreaksAndTagsOfTheEnglish) {
    for (const Language& language : translations()) {
        for (const auto& [file, texts] : language.files) {
            for (const auto& [key, text] : texts) {
                // Looked up across all English files, so a misplaced key is still compared with
                // its English text. A key unknown to English is compared with an empty text and
                // fails here only if it has placeholders.
                const std::string original = findText(english(), key);
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(original))
                    << fmt::format("assets/text/{}/{}: \"{}\" must carry the fields, line breaks and tags of the "
                                   "English \"{}\".",
                                   language.name, file, key, original);
            }
        }
    }
}

TEST_F(LanguageFiles, LeaveTheKeptTextsAsTheEnglishHasThem) {
    for (const std::string& key : keptKeys()) {
        const std::string original = findText(english(), key);
        EXPECT_NE(original, "") << "assets/text/kept.txt names \"" << key << "\", which no English file has.";
        for (const Language& language : translations()) {
            // A translation without the key yields an empty string, which fails against any
            // non-empty English text.
            EXPECT_EQ(findText(language, key), original)
                << fmt::format("\"{}\" in assets/text/{}/ must stand as in English: the game shows it as written.", key,
                               language.name);
        }
    }
}

TEST_F(LanguageFiles, HaveOnlyCharactersThatTheFontsCanDraw) {
    engine::Fonts& fonts = engine::service<engine::Fonts>();
    std::vector<Language> languages = translations();
    languages.push_back(english());
    for (const Language& language : languages) {
        for (const auto& [file, texts] : language.files) {
            for (const auto& [key, text] : texts) {
                // Markup is parsed anew for each starting font, and the check below uses the font
                // each letter ends up with.
                for (const engine::Font font : {engine::Font::Title, engine::Font::Body, engine::Font::BodyBold}) {
                    engine::TextStyle style;
                    style.font = font;
                    for (const engine::Letter& letter : engine::parseMarkup(text, style)) {
                        // Control characters such as the line break, U+000A, and the code that
                        // stands for a picture need no glyph.
                        if (letter.code < U' ' || letter.code == engine::Letter::picture) continue;
                        EXPECT_TRUE(fonts.canDraw(letter.font, letter.code))
                            << fmt::format("assets/text/{}/{}: \"{}\" holds the character U+{:04X}, which no font has.",
                                           language.name, file, key, static_cast<std::uint32_t>(letter.code));
                    }
                }
            }
        }
    }
}

TEST_F(LanguageFiles, KeepTheWordsThatTheGameCutsAsSingleWords) {
    // The level popup reads a floor's number as the word after "Floor"; a gear tile drops the rarity word from
    // the front of a card's name.
    constexpr std::array singleWords{"Floor", "chest_common", "chest_rare", "chest_epic", "chest_legendary"};
    std::vector<Language> languages = translations();
    languages.push_back(english());
    for (const Language& language : languages) {
        for (const std::string_view key : singleWords) {
            const std::string text = findText(language, key);
            // The test for empty text makes a missing key fail as well.
            EXPECT_FALSE(text.empty() || text.find(' ') != std::string::npos)
                << fmt::format("\"{}\" in assets/text/{}/ must be one word, not \"{}\".", key, language.name, text);
        }
    }
}

} // namespace
} // namespace game
