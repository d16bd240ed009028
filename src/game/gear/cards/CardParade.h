#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace game {

/// Congratulates on cards, one after another, in its child "Reward". It is hidden between parades.
class CardParade : public engine::Component {
public:
    static void describe(engine::Binding<CardParade>& bind);

    /// Calls `show` with each index below `count`, then `onEnd`.
    void play(std::size_t count, std::function<void(std::size_t)> show, std::function<void()> onEnd);
    void stopCongratAnimation() { stopCongrat = true; }

private:
    engine::Routine parade(std::size_t count, std::function<void(std::size_t)> show, std::function<void()> onEnd);

    bool stopCongrat = false;
};

} // namespace game
