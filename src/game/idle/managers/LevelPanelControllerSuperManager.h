/*
 * Declares a panel that is opened with a super manager's name and keeps that name as its state,
 * while `manager()` returns a `SuperManagerObject` by value.
 */
#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/idle/managers/ManagerObject.h"

namespace game {

class InventoryControllerSuperManager;
// A forward declaration is enough while the class is only named as a return type; code that calls
// `manager()` needs the full definition.
class SuperManagerObject;

/// One super manager's effects, and his next level for diamonds.
class LevelPanelControllerSuperManager : public PanelControllerBase {
public:
    static void describe(engine::Binding<LevelPanelControllerSuperManager>& bind);
    void startDialog(std::string name);

private:
    void start() override;
    void onLevelButtonClicked();
    void onInformationButtonClicked(ManagerObject::Effect effect);
    void showLevel();
    void showPassiveEffects();
    engine::Object& stageRow(std::size_t stage) const;
    SuperManagerObject manager() const;

    engine::Ref<InventoryControllerSuperManager> inventory;
    std::string managerName;
};

} // namespace game
