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

} // namespace

Language Locale::PlayerLanguage() {
    const Language ofMachine = engine::parseEnum<Language>(platform::device().language).value_or(Language::Unknown);
    return static_cast<Language>(platform::preferences().getInt("locale", static_cast<int>(ofMachine)));
}

const std::string& Locale::CurrentLanguage() {
    if (currentLanguage.empty()) load(PlayerLanguage());
    return currentLanguage;
}

void Locale::switchLanguage(Language language) {
    load(language);
    platform::preferences().setInt("locale", static_cast<int>(language));
    platform::preferences().save();

    for (const engine::Scene* scene : engine::scenes().allWithKept()) {
        for (const auto& text : scene->holder().findAllInChildren<engine::Text>(engine::Inactive::Include))
            engine::guarded(*text, [&text] { text->retranslate(); });
    }
    languageChanged();
}

std::optional<std::string> Locale::find(std::string_view key) {
    CurrentLanguage();
    const auto entry = CurrentLanguageStrings.find(key);
    return entry == CurrentLanguageStrings.end() ? std::nullopt : std::optional(entry->second);
}

Locale::Texts Locale::parse(std::string_view file) {
    Texts texts;
    for (const std::string_view line : engine::splitLines(file)) {
        const std::size_t cut = line.find_first_of("=\t");
        if (cut == std::string_view::npos) continue;

        const std::string key(engine::trim(line.substr(0, cut)));
        const std::string text = engine::replaceAll(engine::trim(line.substr(cut + 1)), "\\n", "\n");
        if (!texts.try_emplace(key, text).second) VexLogger::Error("Key already added" + key);
    }
    return texts;
}

void Locale::load(Language language) {
    currentLanguage = engine::enumName(language);
    if (!fileOf(currentLanguage)) {
        VexLogger::Warning(fmt::format("Missing locale '{}', loading English.", currentLanguage));
        currentLanguage = "English";
    }
    if (const auto file = fileOf(currentLanguage))
        CurrentLanguageStrings = parse(engine::readTextFile(*file));
    else
        VexLogger::Error(fmt::format("Locale Language '{}' not found!", currentLanguage));
}

} // namespace game
