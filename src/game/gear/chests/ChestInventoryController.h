#pragma once

#include "engine/core/Color.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/gear/workercards/Card.h"

namespace engine {
class Animator;
}

namespace game {

/// Shows one kind of chest at a time. A tap on it opens one.
class ChestInventoryController : public PanelControllerBase {
public:
    static void describe(engine::Binding<ChestInventoryController>& bind);

    void OnExitButtonClicked() override;

private:
    void start() override;
    void update() override;
    void onRightButtonClicked() { browse(1); }
    void onLeftButtonClicked() { browse(-1); }
    void browse(int step);
    std::string getChestNameByCounter() const;
    void ClickChest();
    engine::Routine openChest();
    /// Once the lid is up: uses up a chest of that kind and shows what it held.
    void onChestButtonClicked(Card::RarityType rarity);
    void handleButtonActivationState(bool shown);
    static void OpenShop();
    static void OpenOutfitScene();

    engine::Ref<engine::Animator> chestPrefab;
    engine::Color inactiveTint;
    Card::RarityType activeChest = Card::RarityType::Wooden;
    bool isOpening = false;
    bool isLidUp = false;
};

} // namespace game
