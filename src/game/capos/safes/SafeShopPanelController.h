#pragma once

#include "engine/core/Component.h"

namespace game {

/// Keeps the key shop out of the safe shop until the story has come far enough.
class SafeShopPanelController : public engine::Component {
public:
    static void describe(engine::Binding<SafeShopPanelController>& bind);

private:
    void start() override;

    std::vector<engine::Ref<engine::Object>> objectsToDisable;
    /// Decoration for the room that is empty without it.
    std::vector<engine::Ref<engine::Object>> objectsUntilThen;
};

} // namespace game
