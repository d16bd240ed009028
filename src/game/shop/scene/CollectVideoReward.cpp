/*
 * Counts a number of seconds down frame by frame and redraws three texts and two bars from it. The
 * tap handler only adds hours to that number, and the next update shows the result.
 */
#include "game/shop/scene/CollectVideoReward.h"

#include "game/foundation/Foundation.h"

namespace game {
namespace {

constexpr double secondsPerHour = 3600;
constexpr double fullBarSeconds = 12 * secondsPerHour;

} // namespace

ENGINE_COMPONENT(CollectVideoReward);

void CollectVideoReward::describe(engine::Binding<CollectVideoReward>& bind) {
    ENGINE_BIND(_remainingTime, _boostButtonAmount, _progressBarScale, _VideoBoostPanel, _CongratulationsPanel,
                _VideoBoostText, _progressBarText, _addBoostButton, _progressBar, _progressBarBackground, AddBoostTime);
}

void CollectVideoReward::start() {
    _VideoBoostPanel->setActive(true);
    _CongratulationsPanel->setActive(false);
}

void CollectVideoReward::update() {
    // Unscaled time keeps the countdown at real speed when the game's time scale changes.
    _remainingTime -= engine::clock().unscaledDeltaTime();
    const auto left = engine::TimeSpan::fromSeconds(std::abs(_remainingTime));

    _VideoBoostText->setText(localize("VideoRewardText", city, location, left.hours()));
    _progressBarText->setText(localize("VideoRewardTime", left.hours(), left.minutes(), left.seconds()));
    _addBoostButton->setText(localize("VideoRewardAdd", _boostButtonAmount));

    // The back bar shows where a tap would lead. With 6 hours left and 2 per tap it fills to 8 /
    // _progressBarScale, while the front bar stands at 6 / 12 = 0.5.
    const double hoursAfterTap = _remainingTime / secondsPerHour + _boostButtonAmount;
    _progressBar->setFillAmount(static_cast<float>(_remainingTime / fullBarSeconds));
    _progressBarBackground->setFillAmount(static_cast<float>(hoursAfterTap / _progressBarScale));
}

void CollectVideoReward::AddBoostTime() {
    _remainingTime += _boostButtonAmount * secondsPerHour;
}

} // namespace game
