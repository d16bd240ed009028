#include "engine/animation/Tween.h"

#include "engine/base/Clock.h"

namespace engine {
namespace {

Routine tweenOn(double (Clock::*now)() const, double duration, std::function<void(float)> show, Ease kind) {
    const double startTime = (clock().*now)();
    double passed = 0;
    while (passed < duration) {
        show(ease(kind, static_cast<float>(passed / duration)));
        co_await nextFrame();
        passed = (clock().*now)() - startTime;
    }
    show(1);
}

} // namespace

Routine tween(double duration, std::function<void(float)> show, Ease kind) {
    return tweenOn(&Clock::time, duration, std::move(show), kind);
}

Routine realTween(double duration, std::function<void(float)> show, Ease kind) {
    return tweenOn(&Clock::unscaledTime, duration, std::move(show), kind);
}

} // namespace engine
