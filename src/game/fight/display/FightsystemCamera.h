#pragma once

#include "engine/core/Component.h"

namespace game {

/// Frames the board on any screen, by blending a set-up for tall screens with one for wide ones. During a fight it
/// closes in on those who are still standing.
class FightsystemCamera : public engine::Component {
public:
    struct CameraSetup {
        static void describe(engine::Binding<CameraSetup>& bind);

        /// Outside a fight the camera's place; in one, the way from there to the fighters' centre.
        engine::Vec2 Offset{0};
        /// Outside a fight half the height in view; in one, that for each unit of the fighters' spread.
        float SizeFactor = 1;
        /// Of the bars above the fighters.
        float GUIScale = 1;
    };

    static void describe(engine::Binding<FightsystemCamera>& bind);

    void StartFight();
    void StopFight() { fightActive = false; }
    float guiScale() const { return framing.GUIScale; }

private:
    void start() override;
    void update() override;

    void measureSpread();
    CameraSetup blend(const CameraSetup& high, const CameraSetup& wide) const;
    CameraSetup wantedFraming() const;

    CameraSetup _highCapoSelect;
    CameraSetup _wideCapoSelect;
    CameraSetup _highFight;
    CameraSetup _wideFight;
    /// The spread at which a fight's `Offset` counts once.
    float distanceFactor = 1;
    /// It closes in no further than on this spread.
    float leastDistance = 0;
    /// Half the size of the backdrop, which the view never leaves.
    engine::Vec2 reach{0};
    /// The most that place and size change in a frame.
    float moveStep = 1;
    float sizeStep = 1;
    float pollingTime = 0.25f;

    CameraSetup framing;
    bool fightActive = false;
    engine::Vec2 capoCenter{0};
    /// Zero with fewer than three fighters, who are shown as the squad selection shows them.
    float capoDistance = 0;
    float sinceLastPoll = 0;
};

} // namespace game
