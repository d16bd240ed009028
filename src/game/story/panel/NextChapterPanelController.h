#pragma once

#include "engine/core/Component.h"
#include "game/story/QuestTask.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// Announces a new chapter with the safes that its fight brought. It pays nothing: the fight has done that.
class NextChapterPanelController : public engine::Component {
public:
    static void describe(engine::Binding<NextChapterPanelController>& bind);

    /// For the chapter just reached.
    static int GetRewardAmount(int chapterCounter);
    static QuestTask::QuestRewardType GetRewardType(int chapterCounter);

    void SetPanel();

private:
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardAmountText;
};

} // namespace game
