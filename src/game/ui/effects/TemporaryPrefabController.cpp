/*
 * Creates a note from a prefab under the given parent, fills in its text and destroys it after
 * three seconds.
 */
#include "game/ui/effects/TemporaryPrefabController.h"

#include "engine/Engine.h"
#include "engine/graphics/Text.h"
#include "game/foundation/text/ScriptTexts.h"

namespace game {

namespace {

constexpr double secondsShown = 3;

} // namespace

ENGINE_COMPONENT(TemporaryPrefabController);

// The returned reference is good only until the note destroys itself, so callers must not keep it.
TemporaryPrefabController& TemporaryPrefabController::show(engine::Object& parent, std::string_view text) {
    auto& note = engine::instantiate("ui/NotEnoughCash", parent).get<TemporaryPrefabController>();
    note.initializeTemporaryPrefabTextPanel(text);
    return note;
}

TemporaryPrefabController& TemporaryPrefabController::showUnlockChapter(engine::Object& parent, int chapter) {
    return show(parent, localize("1819", chapter));
}

void TemporaryPrefabController::initializeTemporaryPrefabTextPanel(std::string_view text) {
    get<engine::Text>("Text").setText(text);
    // Calling this again changes the text but does not extend the stay, as the first wait still
    // ends in destruction.
    run(waitBeforeDestroying());
}

engine::Routine TemporaryPrefabController::waitBeforeDestroying() {
    co_await engine::seconds(secondsShown);
    object().destroy();
}

} // namespace game
