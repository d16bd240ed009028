#pragma once

#include "engine/core/Component.h"

namespace game {

/// Passes a tap on to a button that it covers.
class OverlappedButtonHandler : public engine::Component {
public:
    static void describe(engine::Binding<OverlappedButtonHandler>& bind);

    void Click();

    engine::Ref<engine::Object> hiddenButton;
};

} // namespace game
