#pragma once

#include "engine/core/Component.h"

namespace game {

/// Covers the screen with the privacy notice until the player has accepted it, once for each machine.
class DataPrivacy : public engine::Component {
    void update() override;
    void showNotice();
    void closeDataPrivacyPanel();

    engine::Ref<engine::Object> DataPrivacyPanel;
};

} // namespace game
