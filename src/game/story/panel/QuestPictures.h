#pragma once

#include "engine/graphics/Sprite.h"
#include "game/story/QuestTask.h"

namespace game {

/// What the task is about or, for the levels and floors of a business, where it is done.
engine::Sprite getTaskSprite(const QuestTask& task);
/// The first business for an id that is none.
engine::Sprite getLocationSprite(std::string_view sceneId);
engine::Sprite getRewardSprite(QuestTask::QuestRewardType rewardType);

} // namespace game
