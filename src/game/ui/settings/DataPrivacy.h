#pragma once

#include "engine/core/Component.h"

namespace game {

/// Covers the screen with the privacy notice until the player has accepted it, once for each machine.
class DataPrivacy : public engine::Component {
    void update() override;
    void showNotice();
    /// Both lead to the one document that holds the policy and the terms.
    static void openPrivacyPolicyURL();
    static void openTermsURL();
    void closeDataPrivacyPanel();

    engine::Ref<engine::Object> DataPrivacyPanel;
};

} // namespace game
