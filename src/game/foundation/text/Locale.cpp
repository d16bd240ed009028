/*
 * Reads text files into maps by key, keeps one map for each language asked for, and points at the
 * one in use. Lookups load the player's language on demand; `switchLanguage` replaces it, stores
 * the choice and refreshes what is shown. A language without a file falls back to English, and if
 * that file is missing too, its map is empty.
 */
#include "game/foundation/text/Locale.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Strings.h"
#include "engine/core/Faults.h"
#include "engine/core/Scenes.h"
#include "engine/graphics/Text.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/desktop/Device.h"
#include "platform/files/Preferences.h"

#include <fmt/format.h>

namespace game {
namespace {

std::optional<std::filesystem::path> fileOf(const std::string& language) {
    return engine::findAsset("text/" + language + ".txt");
}

/// The name of the file that holds a language's texts.
std::string fileLanguage(Language language) {
    std::string name = engine::enumName(language);
    if (fileOf(name)) return name;
    VexLogger::Warning(fmt::format("Missing locale '{}', loading English.", name));
    return "English";
}

Locale::Texts textsIn(const std::string& fileName) {
    if (const auto file = fileOf(fileName)) return Locale::parse(engine::readTextFile(*file));
    VexLogger::Error(fmt::format("Locale Language '{}' not found!", fileName));
    return {};
}

} // namespace

Language Locale::PlayerLanguage() {
    return static_cast<Language>(platform::preferences().getInt("locale", static_cast<int>(MachineLanguage())));
}

Language Locale::MachineLanguage() {
    return engine::parseEnum<Language>(platform::device().language).value_or(Language::Unknown);
}

const std::string& Locale::CurrentLanguage() {
    // An empty name means that nothing is loaded yet.
    if (currentLanguage.empty()) load(PlayerLanguage());
    return currentLanguage;
}

void Locale::switchLanguage(Language language) {
    // Loading comes first, because the texts refreshed below are looked up in the map it sets.
    load(language);
    platform::preferences().setInt("locale", static_cast<int>(language));
    platform::preferences().save();

    // Inactive objects are included, so that a hidden window does not come back in the old
    // language.
    for (const engine::Scene* scene : engine::scenes().allWithKept()) {
        for (const auto& text : scene->holder().findAllInChildren<engine::Text>(engine::Inactive::Include))
            engine::guarded(*text, [&text] { text->retranslate(); });
    }
    languageChanged();
}

std::optional<std::string> Locale::find(std::string_view key) {
    // Called only for its loading: it sets the pointer that the next line follows.
    CurrentLanguage();
    const auto entry = CurrentLanguageStrings->find(key);
    return entry == CurrentLanguageStrings->end() ? std::nullopt : std::optional(entry->second);
}

Locale::Texts Locale::parse(std::string_view file) {
    Texts texts;
    for (const std::string_view line : engine::splitLines(file)) {
        // Only the first separator parts the line, so "A=B=C" gives key "A" and text "B=C". A line
        // with none is skipped.
        const std::size_t cut = line.find_first_of("=\t");
        if (cut == std::string_view::npos) continue;

        const std::string key(engine::trim(line.substr(0, cut)));
        const std::string text = engine::replaceAll(engine::trim(line.substr(cut + 1)), "\\n", "\n");
        // For a duplicate key the first text stays and the later one is only logged.
        if (!texts.try_emplace(key, text).second) VexLogger::Error("Key already added" + key);
    }
    return texts;
}

const Locale::Texts& Locale::textsOf(Language language) {
    const auto known = textsByLanguage.find(language);
    if (known != textsByLanguage.end()) return known->second;
    // Stored under the language asked for, not the file read, so a fallback keeps its own copy of
    // the English texts.
    return textsByLanguage.emplace(language, textsIn(fileLanguage(language))).first->second;
}

// Leaves the preference alone, so a first lookup does not turn the machine's language into a
// stored choice.
void Locale::load(Language language) {
    CurrentLanguageStrings = &textsOf(language);
    currentLanguage = fileLanguage(language);
}

} // namespace game
