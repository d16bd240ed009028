/*
 * Fills the profile tab from the player's record and hands edits of the name, the nickname and the
 * portrait back to `PlayerProfileController`. A changed name is saved and sent at once, and the
 * server may still refuse it later through `nameAlreadyExists`, so the tab keeps the previous name
 * to put back. The portrait chooser works on its own copy of the choice: taps only change what it
 * shows and remembers, and the record changes when it closes.
 */
#include "game/social/profile/PlayerProfilePanelController.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/IdleNumber.h"
#include "game/idle/overview/IdleCashProgressController.h"
#include "game/social/profile/Districts.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/Portraits.h"
#include "wire/Names.h"

namespace game {

namespace {

constexpr int longestName = 30;
constexpr int longestNickName = 23;
/// The server's rule for players' names, within each field's own limit.
constexpr wire::names::Rule nameRule{longestName};
constexpr wire::names::Rule nickNameRule{longestNickName};
/// What unlocks each portrait, by index. The fifth names only the city.
constexpr std::array<std::string_view, Portraits::count> unlockTexts{"None",
                                                                     "None",
                                                                     "ProfileUnlockChicago",
                                                                     "ProfileUnlockChicago",
                                                                     "ProfileHollywood",
                                                                     "ProfileUnlockHollywood",
                                                                     "ProfileUnlockLasVegas",
                                                                     "ProfileUnlockLasVegas"};

// Both rows have the same inner layout, so the nickname's input is found at
// "Nickname/Name/InputField".
engine::InputField& field(const engine::Object& content, std::string_view row) {
    return content.get<engine::InputField>(std::string(row) + "/Name/InputField");
}

} // namespace

ENGINE_COMPONENT(PlayerProfilePanelController);
ENGINE_COMPONENT(SelectPlayerProfilePicture);

void PlayerProfilePanelController::describe(engine::Binding<PlayerProfilePanelController>& bind) {
    // `selectProfilePanel` is bound along with the handlers. No method here assigns it, and
    // `openSelectProfilePanel` needs it to be set.
    ENGINE_BIND(selectProfilePanel, changePlayerName, changePlayerNickname, closeNameAlreadyExistsPanel,
                openSelectProfilePanel);
}

engine::Object& PlayerProfilePanelController::content() const {
    return child("Viewport/Content");
}

void PlayerProfilePanelController::start() {
    PlayerProfileController::nameAlreadyExists.add(this, &PlayerProfilePanelController::onNameAlreadyExistsEvent);
    field(content(), "Name").setCharacterLimit(longestName);
    field(content(), "Nickname").setCharacterLimit(longestNickName);
    fillProfileInfos();
}

// The incomes are read from the game as it stands, not from the scores stored in the profile,
// while the district comes from the profile.
void PlayerProfilePanelController::fillProfileInfos() {
    const PlayerProfileFriends& profile = PlayerProfileController::getPlayerProfile();
    const std::string& district = profile.sceneIdLastUnlockedLocation;
    const engine::Object& parts = content();
    loadProfilePicture(profile.playerProfileDisplay.pictureIndex);
    for (std::size_t city = 0; city < cities.size(); ++city) {
        const std::string name(cityKey(cities.at(city)));
        parts.get<engine::Text>("TotalIdleCash/InformationPanel/" + name + "Text")
            .setText(IdleNumber(IdleCashProgressController::getTotalIdleCashForLocation(cities.at(city))).ToString() +
                     "/s");
        // The loop counts cities from 0 and `citiesReached` from 1: "D2" gives 2, so the images at
        // 0 and 1 show and the rest are hidden.
        parts.child("CityInformations/InformationPanel/Cities/" + name + "Image")
            .setActive(Districts::citiesReached(district) > static_cast<int>(city));
    }
    parts.get<engine::Text>("LocationInformations/InformationPanel/NumberText")
        .setText(std::to_string(Districts::getNumberForUnlockedLocation(district)));
    field(parts, "Name").setTextSilently(profile.playerProfileDisplay.name);
    field(parts, "Nickname").setTextSilently(profile.playerProfileDisplay.nickName);
    parts.get<engine::Text>("Profile/LocationInformation/ContentText01")
        .setText(Districts::getSceneNameFromSceneId(district));
    parts.get<engine::Image>("Profile/LocationInformation/Image")
        .setSprite(Districts::getSpriteForUnlockedLocation(district));
}

void PlayerProfilePanelController::update() {
    // Remembers the name once, when the edit begins. The flag keeps later updates from repeating
    // this and stays set until `changePlayerName` ends the edit.
    if (field(content(), "Name").isFocused() && !inputFieldAlreadyFocused) {
        previousName = PlayerProfileController::display().name;
        inputFieldAlreadyFocused = true;
    }
}

void PlayerProfilePanelController::changePlayerName() {
    engine::InputField& input = field(content(), "Name");
    // Covers an edit that ended before `update` saw the focus. It has to come before
    // `changeProfileName`, which overwrites the stored name; afterwards the old one could no
    // longer be given back.
    if (!inputFieldAlreadyFocused) previousName = PlayerProfileController::display().name;
    inputFieldAlreadyFocused = false;
    // A name that the server would turn down gives way to the one before, as a taken one does.
    if (!wire::names::fits(input.text(), nameRule)) {
        input.setTextSilently(previousName);
        return;
    }
    // An unchanged name is neither saved nor sent.
    if (input.text() != previousName) PlayerProfileController::changeProfileName(input.text(), false);
}

// Needs no remembered copy: until `changeNickName` runs, the record still holds the old nickname,
// and a refusal by the server concerns the name alone.
void PlayerProfilePanelController::changePlayerNickname() {
    engine::InputField& input = field(content(), "Nickname");
    if (!wire::names::fits(input.text(), nickNameRule)) {
        input.setTextSilently(PlayerProfileController::getNickName());
        return;
    }
    if (input.text() != PlayerProfileController::getNickName())
        PlayerProfileController::changeNickName(input.text(), false);
}

void PlayerProfilePanelController::onNameAlreadyExistsEvent() {
    child("NameAlreadyExistsPanel").setActive(true);
    field(content(), "Name").setTextSilently(previousName);
    // Saved at once, so that the refused name never blocks a later upload.
    PlayerProfileController::restoreProfileName(previousName);
}

void PlayerProfilePanelController::closeNameAlreadyExistsPanel() {
    child("NameAlreadyExistsPanel").setActive(false);
}

void PlayerProfilePanelController::openSelectProfilePanel() {
    selectProfilePanel->setActive(true);
    // Each opening goes through this call, which takes the current portrait as the new starting
    // point.
    selectProfilePanel->get<SelectPlayerProfilePicture>().openSelectProfilePicturePanel();
}

void PlayerProfilePanelController::loadProfilePicture(int index) {
    content().get<engine::Image>("Profile/ProfilePicture/ProfileImage").setSprite(Portraits::portrait(index));
}

void SelectPlayerProfilePicture::describe(engine::Binding<SelectPlayerProfilePicture>& bind) {
    bind.inherit<PanelControllerBase>();
}

void SelectPlayerProfilePicture::openSelectProfilePicturePanel() {
    indexSelectedAtStart = PlayerProfileController::display().pictureIndex;
    // Starting from the current portrait means that closing without a tap changes nothing.
    chosenIndex = indexSelectedAtStart;
    const engine::Object& pictures = child("Content/Pictures");
    for (int index = 0; index < pictures.childCount(); ++index) {
        auto& button = pictures.child(index).get<engine::Button>();
        // The chooser is hidden and reused, so the handler of the last opening is removed first;
        // otherwise every opening would add another and one tap would run them all. The lambda
        // copies `index`, so each button keeps its own.
        button.onClick.remove(this);
        onTap(this, button, [this, index] { fillDisplayedProfilePicture(index); });
    }
    fillDisplayedProfilePicture(indexSelectedAtStart);
}

void SelectPlayerProfilePicture::fillDisplayedProfilePicture(int index) {
    currentlySelectedIndex = index;
    get<engine::Image>("Content/SelectedProfilePanel/ProfilePicture").setSprite(Portraits::portrait(index));
    // Keeps the lookup inside the table for a stored index out of range: with eight portraits, 9
    // reads the text at 7 and -1 the text at 0.
    const auto unlock = static_cast<std::size_t>(std::clamp(index, 0, Portraits::count - 1));
    get<engine::Text>("Content/SelectedProfilePanel/ContentText02").setText(localize(unlockTexts.at(unlock)));
    // A locked portrait is shown but leaves the choice alone: after a tap on free portrait 1 and
    // then on locked portrait 4, the chooser shows 4 and closing it takes 1.
    if (!PlayerProfileController::isProfilePictureIndexLocked(index)) chosenIndex = index;
    // Comes last, as the grid marks whatever `currentlySelectedIndex` holds by now.
    fillAllProfilePictures();
}

void SelectPlayerProfilePicture::fillAllProfilePictures() {
    const engine::Object& pictures = child("Content/Pictures");
    for (int index = 0; index < pictures.childCount(); ++index) {
        const engine::Object& button = pictures.child(index);
        // A picture in the scene beyond the last portrait also counts as locked. The glow follows
        // the portrait on show, locked or not, while the selected icon appears only on a free one.
        const bool isLocked = PlayerProfileController::isProfilePictureIndexLocked(index);
        const bool isShown = index == currentlySelectedIndex;
        button.child("SelectedGlow").setActive(isShown);
        button.child("SelectedIcon").setActive(isShown && !isLocked);
        button.child("LockIcon").setActive(isLocked);
        button.get<engine::Image>("Picture").setSprite(Portraits::portrait(index));
        button.get<engine::Image>("Picture").setColor({1, 1, 1, isLocked ? 0.5F : 1});
    }
}

// Closing is what confirms the choice. Going back to the portrait from the start saves and sends
// nothing. The tab behind is updated by hand, since it does not watch the record, and only if it
// is found.
void SelectPlayerProfilePicture::OnExitButtonClicked() {
    if (chosenIndex != indexSelectedAtStart) {
        PlayerProfileController::changeProfilePicture(chosenIndex, false);
        if (const auto tab = engine::findComponent<PlayerProfilePanelController>("Profile"))
            tab->loadProfilePicture(chosenIndex);
    }
    // The chooser is a window of the profile scene, whose own panel would close the whole scene.
    RemovePanelFromBackStack();
    // Hidden, not destroyed, so that `openSelectProfilePanel` can show the same object again.
    object().setActive(false);
}

} // namespace game
