#include "game/foundation/Boot.h"

#include "engine/core/Scenes.h"

namespace game {

void setUp() {
    // AWAITS(ScriptTexts): install the translator, the hook order and the click sound.
}

void boot() {
    setUp();
    engine::scenes().loadNow("LogoScene");
}

} // namespace game
