#pragma once

#include <array>

namespace game {

/// One stage of the gallery: the total score that clears it, and its pace.
struct Level {
    int pointsNeeded = 0;
    /// The pause between two spawns is drawn from these, in seconds.
    float minSpawnTime = 1;
    float maxSpawnTime = 1;
    /// The most gangsters out at once.
    int gangsterAmount = 1;
    float animationSpeed = 1;
    float behaviourSpeed = 1;
};

class LevelManager {
public:
    /// Play stops after stage 11; the rest are never reached.
    static constexpr int lastPlayedStage = 11;

    static constexpr std::array<Level, 15> allLevels{{
        {2500, 1.0f, 1.0f, 5, 1.05f, 1.05f},
        {6500, 0.75f, 1.0f, 5, 1.1f, 1.1f},
        {12000, 0.7f, 0.95f, 6, 1.15f, 1.15f},
        {20000, 0.65f, 0.85f, 7, 1.2f, 1.2f},
        {30000, 0.6f, 0.75f, 8, 1.25f, 1.25f},
        {42000, 0.3f, 0.5f, 9, 1.3f, 1.3f},
        {55000, 0.25f, 0.3f, 10, 1.4f, 1.4f},
        {60000, 0.2f, 0.25f, 10, 1.5f, 1.5f},
        {80000, 0.1f, 0.5f, 11, 1.75f, 1.75f},
        {105000, 0.05f, 0.1f, 11, 2.0f, 2.0f},
        {135000, 0.01f, 0.05f, 11, 2.5f, 2.5f},
        {155000, 0.01f, 0.04f, 12, 2.75f, 2.75f},
        {175000, 0.01f, 0.03f, 12, 3.0f, 3.0f},
        {195000, 0.01f, 0.02f, 13, 3.25f, 3.25f},
        {220000, 0.01f, 0.01f, 14, 3.5f, 3.5f},
    }};
    static constexpr Level tutorialLevel{800, 0.25f, 0.25f, 1, 1.0f, 1.0f};
};

} // namespace game
