#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// Finds the account that is linked to the player's sign-in, and puts its cloud save in place of the game on this
/// machine.
class RestoreScorePanelController : public PanelControllerBase {
public:
    void OnExitButtonClicked() override;

private:
    enum class State { Choosing, Searching, Downloading, Restored, Failed };

    void start() override;
    engine::Routine showAccount();
    engine::Routine findOldUser();
    engine::Routine restore();
    engine::Routine showTimePassed();
    void continuePlaying();
    void showOnly(std::string_view page);

    State state = State::Choosing;
    std::string newUserId;
    std::string newSecret;
};

} // namespace game
