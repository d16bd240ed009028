#include "game/foundation/text/Languages.h"

#include "engine/Engine.h"

namespace game {

ENGINE_COMPONENT(Languages);
ENGINE_COMPONENT(MenuManager);

void Languages::describe(engine::Binding<Languages>& bind) {
    ENGINE_BIND(OnLanguageChanged);
}

void Languages::OnLanguageChanged(int index) {
    if (index >= 0 && index < std::ssize(choices)) Locale::switchLanguage(choices.at(static_cast<std::size_t>(index)));
}

void MenuManager::describe(engine::Binding<MenuManager>& bind) {
    bind.method("SetLanguage", &Locale::switchLanguage);
}

} // namespace game
