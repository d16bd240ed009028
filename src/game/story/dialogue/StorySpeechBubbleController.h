#pragma once

#include "engine/core/Component.h"

namespace game {

class StorySpeechBubble;

/// Shows one speech bubble at a time, within its object's rectangle.
class StorySpeechBubbleController : public engine::Component {
public:
    enum class BUBBLETYPE { Bubble, Box, Phone };

    /// With a target, the bubble has a tail and "<player>" in its text becomes the nickname.
    void CreateBubble(BUBBLETYPE type, const std::string& bubbleText, engine::Ref<engine::Object> zipfelTarget);
    void RemoveBubble();
    /// No bubble is still appearing.
    bool isSettled() const;

private:
    engine::Ref<StorySpeechBubble> currentBubble;
};

} // namespace game
