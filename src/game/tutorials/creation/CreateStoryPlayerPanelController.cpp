/*
 * Takes a new player through two panels in order and then opens the first fight. The name panel
 * starts with a random name and a chosen gender, and each update keeps its OK button in step with
 * what the name check accepts. Continuing writes name and picture to the profile and swaps in the
 * class panel; confirming the class uploads and saves the profile, raises the shared `created`
 * flag and runs straight on into the fight start, which destroys the object.
 */
#include "game/tutorials/creation/CreateStoryPlayerPanelController.h"

#include "engine/widgets/InputField.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightSceneController.h"
#include "game/fightmodes/bars/FightSceneTopNavBarController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/util/NameGenerator.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/tutorials/TutorialReports.h"
#include "wire/Names.h"

namespace game {

ENGINE_COMPONENT(CreateStoryPlayerPanelController);

namespace {

// Serves as both the input field's limit and the length allowed by the name check, so the two
// can't disagree.
constexpr std::size_t longestName = 20;

} // namespace

void CreateStoryPlayerPanelController::describe(engine::Binding<CreateStoryPlayerPanelController>& bind) {
    ENGINE_BIND(classObj, capoImages, maleSprite, femaleSprite);
    ENGINE_BIND(OnMaleButtonClicked, OnFemaleButtonClicked, changeCapoClass, enEndEdit, OnContinueButtonClicked);
    ENGINE_BIND(onOkButtonClicked, onStartFightButtonClicked);
}

// The double remainder brings a negative counter into range too: -1 gives -1 % 3 = -1, then (-1 +
// 3) % 3 = 2, which is Tank, and 3 gives 0, Fighter. The index therefore stays within `order`.
Capo::CapoClass CreateStoryPlayerPanelController::classOfChoice(int counter) {
    using enum Capo::CapoClass;
    static constexpr std::array<Capo::CapoClass, choices> order{Fighter, Buffer, Tank};
    return order.at(static_cast<std::size_t>(((counter % choices) + choices) % choices));
}

void CreateStoryPlayerPanelController::start() {
    const engine::Object& namePanel = child("CreatePlayerPanel");
    okButton = namePanel.get<engine::Button>("OKButton");
    inputField = namePanel.get<engine::InputField>("Name/InputField");
    errorPanel = namePanel.child("ErrorPanel");
    characterFrame1 = namePanel.child("CharacterFrame01");
    characterFrameShine1 = namePanel.child("ActiveCharacterFrame01");
    characterFrame2 = namePanel.child("CharacterFrame02");
    characterFrameShine2 = namePanel.child("ActiveCharacterFrame02");

    okButton->onClick.add(this, &CreateStoryPlayerPanelController::OnContinueButtonClicked);
    inputField->setCharacterLimit(static_cast<int>(longestName));
    inputField->setText(NameGenerator::CreateRandomName());
    // Preselects male, which also sets `characterSelected`; from here on only the name can hold
    // the OK button back.
    OnMaleButtonClicked();
    showClassChoice();
}

void CreateStoryPlayerPanelController::update() {
    okButton->setInteractable(!nickname().empty() && characterSelected);
}

std::string CreateStoryPlayerPanelController::nickname() const {
    // By the server's rule for players' names, so that blanks alone, or a name of invisible characters, are no name.
    const std::string& typed = inputField->text();
    // A refused name comes back empty, so callers test for emptiness alone and needn't know the
    // rule.
    return wire::names::fits(typed, {.longest = longestName}) ? typed : std::string();
}

void CreateStoryPlayerPanelController::selectGender(int gender) {
    selectedCapoGender = gender;
    characterSelected = true;
    characterFrame1->setActive(true);
    characterFrame2->setActive(true);
    characterFrameShine1->setActive(gender == male);
    characterFrameShine2->setActive(gender == female);
}

void CreateStoryPlayerPanelController::changeCapoClass(bool right) {
    // A step to the left adds choices - 1 instead of subtracting 1, which keeps the counter from
    // going negative: from 0 it goes to (0 + 2) % 3 = 2. `showClassChoice` compares the counter
    // with plain indices and relies on that range.
    counter = (counter + (right ? 1 : choices - 1)) % choices;
    showClassChoice();
}

void CreateStoryPlayerPanelController::showClassChoice() {
    // The objects must stand in the order used by `classOfChoice`: Fighter, Buffer, Tank.
    // Otherwise the player would see one class and get another.
    for (std::size_t choice = 0; choice < classObj.size(); ++choice)
        classObj[choice]->setActive(static_cast<int>(choice) == counter);
    selectedCapoClass = classOfChoice(counter);
}

void CreateStoryPlayerPanelController::OnContinueButtonClicked() {
    const std::string name = nickname();
    // Checked again here because the handler is also bound by name and doesn't depend on the
    // button's state. Nothing is written to the profile until both choices hold.
    if (name.empty() || !characterSelected) {
        errorPanel->setActive(true);
        return;
    }
    errorPanel->setActive(false);

    PlayerProfileController::changeNickName(name, true);
    // The profile name is the nickname with the user id directly behind it: "Vito" with id "42"
    // becomes "Vito42".
    PlayerProfileController::changeProfileName(name + platform::preferences().getString("userid"), true);
    PlayerProfileController::changeProfilePicture(selectedCapoGender, true);
    for (const auto& image : capoImages)
        image->setSprite(selectedCapoGender == male ? maleSprite : femaleSprite);

    tutorialReports::progress(TutorialStep::PlayerNameAndGenderSet, firstSceneId);
    child("CreatePlayerPanel").setActive(false);
    child("SelectClassPanel").setActive(true);
    platform::preferences().setInt("NickNameSet", 1);

    tutorialReports::namedStep("nameYourCharacter", 6);
    AttributionStart::sendEvent("Tutorial", "5", "CreatePlayer1");
}

void CreateStoryPlayerPanelController::onOkButtonClicked() {
    // The class goes into the profile first, so that the upload and the save that follow come
    // after the choice has been made known.
    PlayerProfileController::setCapoClass(selectedCapoClass, true);
    PlayerProfileController::handlePlayerProfileUpload();
    PlayerProfileController::saveToJsons();

    child("SelectClassPanel").setActive(false);
    tutorialReports::progress(TutorialStep::CreatedPlayerCapo, firstSceneId);
    tutorialReports::namedStep("selectPlayerCapo", 7);
    platform::preferences().setString("CapoClass", std::string(engine::enumName(selectedCapoClass)));
    AttributionStart::sendEvent("Tutorial", "6", "CreatePlayer2");
    // Raised before the fight is started, so code that runs during that start already finds the
    // flag set.
    created = true;

    onStartFightButtonClicked();
}

void CreateStoryPlayerPanelController::onStartFightButtonClicked() {
    if (const auto topBar = engine::findAny<FightSceneTopNavBarController>()) topBar->SetPlayerNameText();
    CapoManager::addPlayerCapoToList();
    tutorialReports::progress(TutorialStep::OpenFightScene, firstSceneId);
    platform::preferences().setInt("CreatedPlayer", 1);
    FightSceneController::initFirstFight();
    // Comes last: the object takes this component with it, so nothing that uses its members
    // belongs after this line.
    object().destroy();
}

} // namespace game
