#pragma once

#include <span>

#include "game/progression/FeatureGate.h"
#include "game/story/QuestTask.h"

namespace game {

/// One of the one-time tasks that show the player round the side features.
struct Milestone {
    /// Saved with its task.
    std::string_view description;
    TaskType taskType;
    /// The key of its heading. That of its sentence is twelve further on.
    int headerKey;
    std::string_view icon;
    bool (*isReached)();
    /// What a tap on its icon leads to: a feature, the map, or nowhere.
    SpecialFeature feature = SpecialFeature::None;
    bool leadsToMap = false;

    static std::span<const Milestone> all();
    /// Null for any other task.
    static const Milestone* of(const QuestTask& task);

    std::string header() const;
    std::string text() const;
    QuestTask newTask() const;
};

} // namespace game
