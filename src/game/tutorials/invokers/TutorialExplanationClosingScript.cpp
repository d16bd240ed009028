/*
 * Looks the exit button up by its object name, so renaming that object in the panel breaks the
 * lookup.
 */
#include "game/tutorials/invokers/TutorialExplanationClosingScript.h"

#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(TutorialExplanationClosingScript);

engine::Ref<engine::Button> TutorialExplanationClosingScript::getExitButton() {
    return get<engine::Button>("ExitButton");
}

} // namespace game
