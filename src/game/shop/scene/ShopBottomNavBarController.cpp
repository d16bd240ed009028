/*
 * Finds a section by its key and shifts the scroll content until that section's top meets the top
 * of the view. On start the chest section and its button are switched first, and then the
 * tutorial's gift or the stored key picks the section to scroll to.
 */
#include "game/shop/scene/ShopBottomNavBarController.h"

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/shop/scene/ShopSceneController.h"
#include "game/tutorials/ChapterToUnlockFeatures.h"

namespace game {

ENGINE_COMPONENT(ShopBottomNavBarController);

void ShopBottomNavBarController::describe(engine::Binding<ShopBottomNavBarController>& bind) {
    ENGINE_BIND(sections, scrollRect, chestButton, SnapTo);
}

void ShopBottomNavBarController::Section::describe(engine::Binding<Section>& bind) {
    ENGINE_BIND(key, object);
}

void ShopBottomNavBarController::start() {
    const bool hasChests =
        ChapterToUnlockFeatures::isThisFeatureUnlocked(ChapterToUnlockFeatures::SpecialFeature::ChestInventory);
    sectionOf("Crates")->setActive(hasChests);
    chestButton->setActive(hasChests);

    const bool giftWaits = TutorialSettings::GetInt(firstSceneId) == ShopSceneController::giftStep;
    SnapTo(sectionOf(giftWaits ? "Boost" : platform::preferences().getString("PanelToOpen")));
    // Clears the request, so that it does not steer the next visit as well.
    platform::preferences().setString("PanelToOpen", "");
}

engine::Ref<engine::Object> ShopBottomNavBarController::sectionOf(std::string_view key) const {
    const auto section = std::ranges::find(sections, key, &Section::key);
    // An unknown key gives null, which SnapTo takes as "stay where you are".
    return section == sections.end() ? nullptr : section->object;
}

void ShopBottomNavBarController::SnapTo(engine::Ref<engine::Object> section) {
    if (!section) return;

    // The world rectangles are read next, so the layout must already reflect the sections that
    // start has just switched.
    engine::layOutNow();
    engine::Object& contentPanel = scrollRect->content();
    // With the view's top at 900 and the section's at 400, the content moves up by 500.
    const float distance = scrollRect->object().worldRect().max.y - section->worldRect().max.y;
    contentPanel.setWorldPosition(contentPanel.worldPosition() + engine::Vec2(0, distance));
}

} // namespace game
