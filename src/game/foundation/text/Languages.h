#pragma once

#include "engine/core/Component.h"
#include "game/foundation/text/Locale.h"

#include <array>

namespace game {

/// The language list of the settings.
class Languages : public engine::Component {
public:
    static constexpr std::array choices{
        Language::English,    Language::German,  Language::Spanish, Language::ChineseSimplified,
        Language::Portuguese, Language::Italian, Language::French,  Language::Russian};

    static void describe(engine::Binding<Languages>& bind);

    /// A position in `choices`; any other number does nothing.
    static void OnLanguageChanged(int index);
};

/// A button for each language: `onClick="MenuManager.SetCzech"`.
class MenuManager : public engine::Component {
public:
    static void describe(engine::Binding<MenuManager>& bind);
};

} // namespace game
