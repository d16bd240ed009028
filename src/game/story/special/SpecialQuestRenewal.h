#pragma once

#include "engine/core/Component.h"

namespace game {

/// On the special quest's box: counts down the quest's day and draws the next one, when the day is over, when the
/// reward is collected, or when the player asks for another.
class SpecialQuestRenewal : public engine::Component {
public:
    /// How many of `SpecialQuest::specialQuests` the player has the features for.
    static int availableQuestCount();

    void refresh();
    void ReloadSpecialQuest();

private:
    engine::Routine rerollForVideo();
    void start() override;
    void OnReloadSpecialQuestButtonClicked();
    void OnAdButtonClicked();

    engine::Ref<engine::Object> adPanel;
};

} // namespace game
