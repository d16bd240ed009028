#pragma once

#include "engine/core/Object.h"

#include <string_view>

/// The arrows that the fight screens' tutorials place at run time, all made from one template.
namespace game::tutorialArrows {

/// Where more than one of the hub's tutorials points: the bar's capo button, and the owned cards of the inventory.
inline constexpr std::string_view capoInventoryArrowParent =
    "SafeAreaPanel/BottomNavBarPanel/ButtonsPanel/CapoInventoryButton/TutorialArrowParent";
inline constexpr std::string_view ownedCards = "CapoInventoryPanel/ScrollView/Viewport/Content/OwnedCardGrid";

/// A new arrow, shown, as the last child of `parent`.
engine::Object& placeArrow(engine::Object& parent);

/// The arrow that a "TutorialArrowParent" holds as its first child, made when it has none. Parent and arrow are
/// shown; nothing happens without a parent.
engine::Ref<engine::Object> arrowUnder(engine::Ref<engine::Object> parent);

/// The arrow under `below` in the first entry of the list at `list`; none while the list is missing or empty.
engine::Ref<engine::Object> arrowOnFirstEntry(std::string_view list, std::string_view below);

/// Removes an arrow that was placed at run time, if it is still there.
void destroy(engine::Ref<engine::Object>& arrow);

} // namespace game::tutorialArrows
