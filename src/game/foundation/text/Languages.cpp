/*
 * Connects two ways of picking a language, a list that sends a position and buttons that call a
 * method by name, to `Locale::switchLanguage`. That call loads the texts, stores the choice and
 * refreshes the screen, so neither component keeps state of its own.
 */
#include "game/foundation/text/Languages.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(Languages);
ENGINE_COMPONENT(MenuManager);

void Languages::describe(engine::Binding<Languages>& bind) {
    ENGINE_BIND(OnLanguageChanged);
}

void Languages::OnLanguageChanged(int index) {
    // The signed size lets a negative index be compared as it is: with 8 entries, 3 gives
    // ChineseSimplified, while -1 and 8 are ignored.
    if (index >= 0 && index < std::ssize(choices)) Locale::switchLanguage(choices.at(static_cast<std::size_t>(index)));
}

namespace {

// Fixes the language at compile time, so that each instance is a plain function without arguments,
// whose address fits the constexpr table below.
template <Language language>
void choose() {
    Locale::switchLanguage(language);
}

using Choice = std::pair<std::string_view, void (*)()>;

// The names are those of the buttons, "SetPortugese" with its spelling.
constexpr std::array menuChoices{
    Choice{"SetEnglish", &choose<Language::English>},
    Choice{"SetItalian", &choose<Language::Italian>},
    Choice{"SetGerman", &choose<Language::German>},
    Choice{"SetChinese", &choose<Language::ChineseSimplified>},
    Choice{"SetChineseT", &choose<Language::ChineseTraditional>},
    Choice{"SetIndonesian", &choose<Language::Indonesian>},
    Choice{"SetSpanish", &choose<Language::Spanish>},
    Choice{"SetFrench", &choose<Language::French>},
    Choice{"SetPortugese", &choose<Language::Portuguese>},
    Choice{"SetRussian", &choose<Language::Russian>},
    Choice{"SetArabic", &choose<Language::Arabic>},
    Choice{"SetThai", &choose<Language::Thai>},
    Choice{"SetTurkish", &choose<Language::Turkish>},
    Choice{"SetJapanese", &choose<Language::Japanese>},
    Choice{"SetKorean", &choose<Language::Korean>},
    Choice{"SetIcelandic", &choose<Language::Icelandic>},
    Choice{"SetGreek", &choose<Language::Greek>},
    Choice{"SetPolish", &choose<Language::Polish>},
    Choice{"SetSwedish", &choose<Language::Swedish>},
    Choice{"SetHungarian", &choose<Language::Hungarian>},
    Choice{"SetBulgarian", &choose<Language::Bulgarian>},
    Choice{"SetDanish", &choose<Language::Danish>},
    Choice{"SetSlovak", &choose<Language::Slovak>},
    Choice{"SetVietnamese", &choose<Language::Vietnamese>},
    Choice{"SetFinnish", &choose<Language::Finnish>},
    Choice{"SetCzech", &choose<Language::Czech>},
};

} // namespace

void MenuManager::describe(engine::Binding<MenuManager>& bind) {
    // The bound methods come from the table alone, so another language button needs an entry there
    // and no method in the class.
    for (const auto& [name, handler] : menuChoices)
        bind.method(name, handler);
}

} // namespace game
