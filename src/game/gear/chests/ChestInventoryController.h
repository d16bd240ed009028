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
    void browse(int step);
    void ClickChest();
    engine::Routine openChest();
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
