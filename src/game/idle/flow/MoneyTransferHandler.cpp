/*
 * Pays an amount from one holder to another while `advance` is called each frame. The animation
 * drives the payment through the three overrides: one sets the goals, one pays the shares, one
 * settles the rest. Both holders stay open to others, so each end tracks what this transfer last
 * left there.
 */
#include "game/idle/flow/MoneyTransferHandler.h"

#include <algorithm>

namespace game {

namespace {

constexpr float progressStepDelta = 0.05f;
constexpr double smallestShare = 0.01;

} // namespace

void MoneyTransferHandler::End::aimAt(double change) {
    lastValue = money();
    endValue = lastValue + change;
}

void MoneyTransferHandler::End::noteOthersChanges() {
    // Whatever differs from the last value is the work of others, and the goal shifts with it. A
    // source of 100 that gives 40 aims at 60; if someone adds 10 meanwhile, it ends at 70.
    endValue += money() - lastValue;
    lastValue = money();
}

void MoneyTransferHandler::End::add(double change) {
    lastValue = money() += change;
}

void MoneyTransferHandler::begin(MoneyManipulator source, MoneyManipulator target, double amount,
                                 double moneyPerSecond) {
    from.money = std::move(source);
    to.money = std::move(target);
    moneyToTransfer = amount;
    seconds = static_cast<float>(amount / moneyPerSecond);
    animation.startAnimation(nullptr);
}

void MoneyTransferHandler::advance() {
    if (isRunning()) animation.animateMoneyTransfer(*this);
}

void MoneyTransferHandler::startTransfer(float initialProgress) {
    oldProgress = initialProgress;
    transferredMoney = 0;
    from.aimAt(-moneyToTransfer);
    to.aimAt(moneyToTransfer);
}

void MoneyTransferHandler::handleProgress(float progress) {
    if (progress < oldProgress + progressStepDelta) return;

    const double due = moneyToTransfer * static_cast<double>(progress - std::exchange(oldProgress, progress));
    if (due < smallestShare) return;

    from.noteOthersChanges();
    to.noteOthersChanges();
    const double share = std::min({due, from.lastValue, moneyToTransfer - transferredMoney});
    transferredMoney += share;
    from.add(-share);
    to.add(share);
}

void MoneyTransferHandler::transferMoneyEnd() {
    for (End* end : {&from, &to}) {
        end->noteOthersChanges();
        // Steps that were too small and the last bit of progress are made up here, by setting the
        // goal itself.
        end->money() = std::max(end->endValue, 0.0);
    }
}

} // namespace game
