/*
 * Finds or makes tutorial arrows; a parent's first child counts as its arrow and is reused, so
 * repeated calls do not pile up copies.
 */
#include "game/tutorials/fight/TutorialArrows.h"

#include "engine/core/Scenes.h"

namespace game::tutorialArrows {

engine::Object& placeArrow(engine::Object& parent) {
    engine::Object& arrow = engine::instantiate("TutorialArrow", parent);
    arrow.setActive(true);
    return arrow;
}

engine::Ref<engine::Object> arrowUnder(engine::Ref<engine::Object> parent) {
    if (!parent) return nullptr;
    parent->setActive(true);
    if (parent->childCount() == 0) return placeArrow(*parent);

    engine::Object& present = parent->child(0);
    present.setActive(true);
    return present;
}

engine::Ref<engine::Object> arrowOnFirstEntry(std::string_view list, std::string_view below) {
    const auto entries = engine::findObject(list);
    if (!entries || entries->childCount() == 0) return nullptr;
    // An entry without `below` gives no parent, and so no arrow.
    return arrowUnder(entries->child(0).find(below));
}

void destroy(engine::Ref<engine::Object>& arrow) {
    if (arrow) arrow->destroy();
    // Cleared so that a second call does nothing.
    arrow = nullptr;
}

} // namespace game::tutorialArrows
