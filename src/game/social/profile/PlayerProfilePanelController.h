#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The profile tab: name and nickname to edit, the portrait and its chooser, the furthest district and each city's
/// income.
class PlayerProfilePanelController : public engine::Component {
public:
    static void describe(engine::Binding<PlayerProfilePanelController>& bind);

    void fillProfileInfos();
    void changePlayerName();
    void changePlayerNickname();
    /// The server gave the name to another player: the one before the edit comes back.
    void onNameAlreadyExistsEvent();
    void closeNameAlreadyExistsPanel();
    void openSelectProfilePanel();
    void loadProfilePicture(int index);

private:
    void start() override;
    void update() override;
    engine::Object& content() const;

    engine::Ref<engine::Object> selectProfilePanel;
    std::string previousName;
    bool inputFieldAlreadyFocused = false;
};

/// The chooser of the eight portraits. A locked one shows large with what unlocks it, and is never taken.
class SelectPlayerProfilePicture : public PanelControllerBase {
public:
    static void describe(engine::Binding<SelectPlayerProfilePicture>& bind);

    void openSelectProfilePicturePanel();
    void fillDisplayedProfilePicture(int index);
    void OnExitButtonClicked() override;

private:
    void fillAllProfilePictures();

    int indexSelectedAtStart = 0;
    int currentlySelectedIndex = 0;
    /// The portrait the player taps last that is free; taken when the chooser closes.
    int chosenIndex = 0;
};

} // namespace game
