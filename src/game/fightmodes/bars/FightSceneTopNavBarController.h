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

private:
    void start() override;
    void update() override;
    /// The names of a side's parts begin with `prefix`.
    void refreshSide(bool isFriendly, const std::string& prefix, bool withTexts) const;

    float updateTimer = 0;
};

} // namespace game
