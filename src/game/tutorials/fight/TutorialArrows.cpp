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

void destroy(engine::Ref<engine::Object>& arrow) {
    if (arrow) arrow->destroy();
    arrow = nullptr;
}

} // namespace game::tutorialArrows
