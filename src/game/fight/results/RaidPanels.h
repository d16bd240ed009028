#pragma once

#include "game/fight/results/ResultPanel.h"

namespace game {

/// A raid has been beaten off. It leads back to the business, where the boost begins.
class AttackWonPanel : public ResultPanel {
public:
    void fill(double bullets);
    void OnExitButtonClicked() override;
};

/// A raid's defence was lost. It offers a retry with a stronger squad, or leads back to the business.
class AttackLostPanel : public ResultPanel {
public:
    void OnExitButtonClicked() override;

private:
    void start() override;
    engine::Routine retryForVideo();
    void retryForBossMoney();
    void RestartAttackFight();
};

} // namespace game
