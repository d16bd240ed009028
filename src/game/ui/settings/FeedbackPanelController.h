#pragma once

#include "engine/base/State.h"
#include "game/foundation/panels/PanelControllerAndroidBackButtonHandler.h"

#include <string>
#include <string_view>

namespace game {

/// Asks how the player likes the game. A high rating leads to the store's page, a low one to a mail to the makers.
class FeedbackPanelController : public PanelControllerAndroidBackButtonHandler {
public:
    static constexpr std::string_view rated = "rated";
    /// Empty until the player was asked, then "rated" or "declined". Who has rated is not asked again.
    static inline auto& ratedGameString = engine::state<std::string>();

    static void describe(engine::Binding<FeedbackPanelController>& bind);

    static void setRatedGameString(std::string_view ratedStatus) { ratedGameString = ratedStatus; }
    static const std::string& getRatedGameString() { return ratedGameString; }

    void RateGame();
    void openContactPanel();
    void EmailUs();
    /// Counts as declining.
    void OnExitButtonClicked() override;

private:
    void finish(std::string_view remembered, std::string reported);

    engine::Ref<engine::Object> contactPanel;
};

} // namespace game
