#pragma once

#include "engine/core/Component.h"

#include <string_view>

namespace game {

/// The bar above the board: each side's health and firepower, and between them what is being fought for.
class FightSceneTopNavBarController : public engine::Component {
public:
    /// Throws outside the fight scene.
    static FightSceneTopNavBarController& inScene();
    /// The business whose picture stands for that chapter.
    static std::string_view GetSceneIdForCurrentChapter(int chapter);

    void SetPlayerNameText();
    void SetFightTypeText();
    /// Writes both sides as the fight has just left them. The end of a fight empties the board while its result is
    /// still open over it, and an empty board keeps what the bar last showed.
    void showFightsEnd();

private:
    void start() override;
    void update() override;
    void refreshSides(bool withTexts) const;
    /// The names of a side's parts begin with `prefix`.
    void refreshSide(bool isFriendly, const std::string& prefix, bool withTexts) const;

    float updateTimer = 0;
};

} // namespace game
