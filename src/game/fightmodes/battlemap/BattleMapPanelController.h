#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The window for a business that was tapped on the battle map: its next prestige if the player owns it, else the
/// chapter fight that leads towards it.
class BattleMapPanelController : public PanelControllerBase {
public:
    /// The next fight is for a prestige. Its result clears this.
    static inline bool& prestigeFight = engine::state(false);
    static inline bool& battleMapPanelOpen = engine::state(false);

    static BattleMapPanelController& open(std::string_view sceneID, bool isUnlocked);

    void OnExitButtonClicked() override;

private:
    void initBattleMapPanel(std::string_view sceneID, bool isUnlocked);
    /// Shows the city map whole again: the window's contents hide every other business while they show this one.
    /// Closing the window itself is left to the caller.
    void Destroy() const;

    std::string sceneId;
};

} // namespace game
