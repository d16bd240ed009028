#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace engine {
class Text;
} // namespace engine

namespace game {

/// What an `AnimationController` needs of the money that moves with it.
class MoneyTransfer {
public:
    /// A copy of the amount that flies from one label to the other, between two points of the world.
    struct FlyingText {
        engine::Ref<engine::Text> text;
        engine::Vec2 from{0};
        engine::Vec2 to{0};
        /// Of the label that it flies to.
        float targetHeight = 0;
    };

    virtual ~MoneyTransfer() = default;

    virtual void startTransfer(float initialProgress) = 0;
    virtual void handleProgress(float progress) = 0;
    virtual void transferMoneyEnd() = 0;
    virtual float moneyEmptyTimeInSeconds() const = 0;
    virtual std::optional<FlyingText> flyingText() const { return std::nullopt; }
};

} // namespace game
