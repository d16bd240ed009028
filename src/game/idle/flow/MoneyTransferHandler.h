#pragma once

#include "game/foundation/util/IdleNumber.h"
#include "game/ui/figures/AnimationController.h"

#include <functional>

namespace game {

/// Moves an amount from one holder of money to another, in about twenty steps. It moves exactly that amount, and
/// keeps whatever others add to either holder meanwhile.
class MoneyTransferHandler : public MoneyTransfer {
public:
    /// Asked anew at each step, as the holder may lie in a list that grows.
    using MoneyManipulator = std::function<IdleNumber&()>;

    void begin(MoneyManipulator source, MoneyManipulator target, double amount, double moneyPerSecond);
    bool isRunning() const { return animation.animationInProgress(); }
    /// One frame's worth; nothing while no transfer runs.
    void advance();

    float moneyEmptyTimeInSeconds() const override { return seconds; }

private:
    struct End {
        MoneyManipulator money;
        /// What this transfer last left there.
        double lastValue = 0;
        double endValue = 0;

        void aimAt(double change);
        void noteOthersChanges();
        void add(double change);
    };

    void startTransfer(float initialProgress) override;
    void handleProgress(float progress) override;
    void transferMoneyEnd() override;

    AnimationController animation;
    End from;
    End to;
    double moneyToTransfer = 0;
    double transferredMoney = 0;
    float seconds = 0;
    float oldProgress = 0;
};

} // namespace game
