#pragma once

#include "game/fight/results/ResultPanel.h"

namespace game {

/// A raid has been beaten off. It leads back to the business, where the boost begins.
class AttackWonPanel : public ResultPanel {
public:
    void fill(double bullets);
    void OnExitButtonClicked() override { closeAttackWonPanel(); }
    void closeAttackWonPanel();
};

/// A raid's defence was lost. It offers a retry with a stronger squad, or leads back to the business.
class AttackLostPanel : public ResultPanel {
public:
    void OnExitButtonClicked() override { closeAttackDefeatPanel(); }
    void closeAttackDefeatPanel();

private:
    void start() override;
    /// Offers the retry that today's count of them allows.
    void HandleAttackLostPanel();
    engine::Routine OnTryAgainAdButtonClicked();
    void OnTryAgainBossMoneyButtonClicked();
    void RestartAttackFight();
};

} // namespace game
