#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"

namespace game {

/// The chapter's fight, as the battle map offers it: the tasks that are left, and once they are done the enemy.
class UnlockLocationPanelController : public engine::Component {
public:
    /// Some fight has been started from here in this run.
    static inline bool& fightStarted = engine::state(false);

    /// The business is only shown: what the fight is for follows from the chapter.
    void openUnlockDialogPanel(std::string_view sceneId);

private:
    static void onFightSceneButtonClicked();
};

} // namespace game
