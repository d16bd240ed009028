/*
 * Finds a toggle for each offered language by its enum name.
 */
#include "game/ui/settings/LanguageButtons.h"

#include "engine/Engine.h"
#include "engine/widgets/Toggle.h"
#include "game/foundation/text/Languages.h"

namespace game {

ENGINE_COMPONENT(LanguageButtons);

void LanguageButtons::start() {
    for (const Language language : Languages::choices) {
        auto& toggle = get<engine::Toggle>(engine::enumName(language));
        // Set before the listener is added, so that showing the current language does not switch
        // to it.
        if (language == Locale::PlayerLanguage()) toggle.setOn(true);
        toggle.onValueChanged.add(this, [language](bool on) {
            // The toggle being turned off is ignored.
            if (on) Locale::switchLanguage(language);
        });
    }
}

} // namespace game
