/*
 * Fills the panel with one row for each reward of a draw. The rarity picks the tile and the goods
 * supply picture and text, while the kind of draw sets the animator's colour.
 */
#include "game/shop/mystery/MysteryBoostCongratulationsPanelController.h"

#include "engine/animation/Animator.h"
#include "engine/base/EnumNames.h"
#include "game/foundation/Foundation.h"

namespace game {

ENGINE_COMPONENT(MysteryBoostCongratulationsPanelController);

void MysteryBoostCongratulationsPanelController::describe(
    engine::Binding<MysteryBoostCongratulationsPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(congratulationsPanelGrid, closeCongratulationsPanel);
}

void MysteryBoostCongratulationsPanelController::setCongratulationPanelInfos(std::vector<MysteryBoost> rewards,
                                                                             bool isSuper) {
    get<engine::Animator>("CongratulationsPanel").setBool(isSuper ? "Gold" : "Purple", true);

    // The list came by value, so sorting leaves the caller's order alone. Legendary has the
    // highest enum value and therefore comes first.
    std::ranges::stable_sort(rewards, std::greater(), &MysteryBoost::rarityType);
    for (const auto& [rarity, goods] : rewards) {
        // Rows are added to what the grid already holds; a second call would extend the list.
        const engine::Object& row = engine::instantiate("shop/MysteryReward", congratulationsPanelGrid);
        row.get<engine::Image>("Tile").setSprite("kit/tile" + std::string(engine::enumName(rarity)));
        row.get<engine::Image>("Tile/Image").setSprite(goods.picture());
        row.get<engine::Text>("RewardText").setText(goods.description());
    }
}

} // namespace game
