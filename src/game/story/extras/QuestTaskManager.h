#pragma once

#include "engine/core/Component.h"
#include "game/foundation/state/Location.h"
#include "game/story/QuestTask.h"

namespace game {

/// For each of the first four cities, a list of businesses to unlock and to raise in prestige, and the time at which
/// the player last changed a task of it. The campaign itself runs on the chapters.
class QuestTaskManager : public engine::Component {
public:
    /// Throws for a city with no list, and past a list's end.
    static const QuestTask& getStoryQuestTaskAtIndex(int index, Location location);

    std::int64_t lastButtonClick = 0;
    bool countTime = false;

private:
    void start() override;
};

} // namespace game
