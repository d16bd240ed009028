#pragma once

#include "engine/core/Component.h"

namespace game {

struct StoryQuest;

/// One of the quest panel's boxes: the quest in a slot and how far it has got. A tap opens its details.
class QuestBox : public engine::Component {
public:
    static void describe(engine::Binding<QuestBox>& bind);

    /// Null while the slot is empty. Good until the slots change.
    StoryQuest* quest() const;
    double progress() const;
    /// The goal is reached, and the reward not collected yet.
    bool isComplete() const;
    /// As of the last `setQuestProgress`.
    bool showsComplete() const { return child("CompletedPanel").isActiveSelf(); }
    /// Where a reward flies from.
    engine::Object& rewardOrigin() const { return child("CompletedPanel/RewardImage"); }

    void setQuestProgress();

private:
    void start() override;
    void openDetails();

    /// The quest's `positionInActiveQuests`.
    int slot = 0;
};

} // namespace game
