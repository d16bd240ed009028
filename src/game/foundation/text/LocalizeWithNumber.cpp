/*
 * Writes the localized text of `key`, with `number` filled in, to the Text on the same object, on
 * enabling and after each language switch.
 */
#include "game/foundation/text/LocalizeWithNumber.h"

#include "engine/Engine.h"
#include "engine/graphics/Text.h"
#include "game/foundation/text/Locale.h"
#include "game/foundation/text/ScriptTexts.h"

namespace game {

ENGINE_COMPONENT(LocalizeWithNumber);

void LocalizeWithNumber::describe(engine::Binding<LocalizeWithNumber>& bind) {
    ENGINE_BIND(key, number);
}

void LocalizeWithNumber::onCreate() {
    // The event fires after all texts are retranslated, so this fill comes last.
    Locale::languageChanged.add(this, &LocalizeWithNumber::onEnable);
}

void LocalizeWithNumber::onEnable() {
    get<engine::Text>().setText(localize(key, number));
}

} // namespace game
