#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class CloudSave;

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
    /// The restored game with the account that it was found under, in one change with its saves: a kill leaves the
    /// old game with its own account and marks, or the restored one with these. If the disk refuses the restore, the
    /// old game keeps its own and plays on.
    bool takeRestoredGame(const CloudSave& download) const;
    engine::Routine showTimePassed();
    void continuePlaying();
    void showOnly(std::string_view page);

    State state = State::Choosing;
    std::string newUserId;
    std::string newSecret;
};

} // namespace game
