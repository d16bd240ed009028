#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class LevelPanelControllerSuperManager;
class SuperManagerObject;

/// The page of all six super managers, those hired and those still to be unlocked.
class InventoryControllerSuperManager : public PanelControllerBase {
public:
    static void describe(engine::Binding<InventoryControllerSuperManager>& bind);
    void showManagers();
    void setDiamondBalanceText();
    void SetHiredText();

private:
    void start() override;
    void update() override;
    void instantiateNewSuperManagerPrefab(engine::Object& parent, const SuperManagerObject& manager);

    engine::Ref<engine::Object> content;
    engine::Ref<LevelPanelControllerSuperManager> levelPopUpPanel;
};

} // namespace game
