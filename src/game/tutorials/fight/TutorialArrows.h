#pragma once

#include "engine/core/Object.h"

/// The arrows that the fight screens' tutorials place at run time, all made from one template.
namespace game::tutorialArrows {

/// A new arrow, shown, as the last child of `parent`.
engine::Object& placeArrow(engine::Object& parent);

/// The arrow that a "TutorialArrowParent" holds as its first child, made when it has none. Parent and arrow are
/// shown; nothing happens without a parent.
engine::Ref<engine::Object> arrowUnder(engine::Ref<engine::Object> parent);

/// Removes an arrow that was placed at run time, if it is still there.
void destroy(engine::Ref<engine::Object>& arrow);

} // namespace game::tutorialArrows
