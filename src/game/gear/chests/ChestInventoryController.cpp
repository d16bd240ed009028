/*
 * Lets the player browse the kinds of chest and open one. `browse` changes `activeChest`, and
 * `update` redraws the picture, name and counts from it on the next frame. A tap runs `openChest`,
 * which plays the shaking and the raised lid while the buttons are off. Only then does
 * `onChestButtonClicked` open the chest in ChestManager and hand its cards to the chest scene.
 */
#include "game/gear/chests/ChestInventoryController.h"

#include "engine/animation/Animator.h"
#include "game/foundation/Foundation.h"
#include "game/gear/chests/ChestManager.h"
#include "game/progression/quarter/QuarterPanelController.h"
#include "game/story/QuestReport.h"

namespace game {
namespace {

using engine::Text;
using Kind = Card::RarityType;

// Must equal the number of `Kind` members, whose values run from 0 in the order of the tiles below
// "Stock".
constexpr int kindCount = 5;
constexpr double secondsOfShaking = 0.7;
constexpr double secondsWithLidUp = 0.5;

} // namespace

ENGINE_COMPONENT(ChestInventoryController);

void ChestInventoryController::describe(engine::Binding<ChestInventoryController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(chestPrefab, inactiveTint, onRightButtonClicked, onLeftButtonClicked, ClickChest, OpenShop,
                OpenOutfitScene);
}

void ChestInventoryController::start() {
    child("TutorialArrowChest").setActive(ChestManager::isTutorialRunning());
}

// On every frame, as the shop that opens over this panel sells chests.
void ChestInventoryController::update() {
    const std::string kind = engine::enumName(activeChest);
    const int count = ChestManager::countOf(activeChest);
    get<Text>("ChestName/Text").setText(getChestNameByCounter());
    get<Text>("ChestCounter").setText(fmt::format("x{}", count));

    auto& picture = chestPrefab->get<engine::Image>("Chest");
    // The lid is part of the sprite's name: "items/chestRare" becomes "items/chestRareOpen" while
    // `isLidUp` holds.
    picture.setSprite(fmt::format("items/chest{}{}", kind, isLidUp ? "Open" : ""));
    picture.setColor(count > 0 ? engine::Color{} : inactiveTint);

    for (int index = 0; index < kindCount; ++index) {
        const engine::Object& tile = child("Stock").child(index);
        tile.get<Text>("AmountText").setText(std::to_string(ChestManager::countOf(static_cast<Kind>(index))));
        tile.child("Selected").setActive(static_cast<Kind>(index) == activeChest);
    }
}

void ChestInventoryController::browse(int step) {
    // Adding `kindCount` keeps the remainder from going negative: a step of -1 from 0 gives (0 - 1
    // + 5) % 5 = 4, the last kind.
    activeChest = static_cast<Kind>((static_cast<int>(activeChest) + step + kindCount) % kindCount);
    chestPrefab->setTrigger(step > 0 ? "GoLeft" : "GoRight");
    playSound("whoosh");
}

std::string ChestInventoryController::getChestNameByCounter() const {
    return localize(fmt::format("{}Chest", engine::enumName(activeChest)));
}

void ChestInventoryController::ClickChest() {
    // `suppress` must be asked only once for a tap, so this method must not be bound through
    // `onTap`, which asks as well. `isOpening` blocks further taps during the 1.2 seconds of the
    // animation, far longer than the double click guard does.
    if (DoubleClickSuppressor::suppress() || isOpening || ChestManager::countOf(activeChest) <= 0) return;
    run(openChest());
}

engine::Routine ChestInventoryController::openChest() {
    isOpening = true;
    // With the arrows hidden, the player cannot browse to another kind before `activeChest` is
    // read at the end.
    handleButtonActivationState(false);
    chestPrefab->setTrigger("Open");
    co_await engine::realSeconds(secondsOfShaking);
    isLidUp = true;
    playSound("reveal");
    co_await engine::realSeconds(secondsWithLidUp);

    isOpening = isLidUp = false;
    handleButtonActivationState(true);
    // Nothing has been taken from the stock up to here, so a panel that closes during the
    // animation leaves the chest unopened.
    if (!isClosing()) onChestButtonClicked(activeChest);
}

void ChestInventoryController::onChestButtonClicked(Kind rarity) {
    // Must come before `open`: the drawn cards go nowhere but to the chest scene, which is not
    // loaded while a story scene is on its way.
    if (SceneChangeManager::waitingForStorySceneToLoad) return;
    std::vector<Card> cards = ChestManager::open(rarity);
    QuestReport::special(TaskType::SPECIAL_OPEN_CHESTS);
    child("TutorialArrowChest").setActive(false);
    SceneChangeManager::LoadSceneAndStartDialog<std::vector<Card>>("ChestScene", std::move(cards));
}

// The arrows disappear, while the buttons at the bottom stay visible and merely stop responding.
void ChestInventoryController::handleButtonActivationState(bool shown) {
    for (const char* name : {"LeftButton", "RightButton"})
        child(name).setActive(shown);
    // Were the worker cards open by the time the lid is up, the chest's cards could not be shown.
    for (const char* path : {"BottomNav/ShopButton", "BottomNav/OutfitButton"})
        get<engine::Button>(path).setInteractable(shown);
}

void ChestInventoryController::OpenShop() {
    SceneChangeManager::LoadShopWithPanel("Crates");
}

// Loads the same scene as an opened chest does, but hands it an `IdleType` in place of cards.
void ChestInventoryController::OpenOutfitScene() {
    SceneChangeManager::LoadSceneAndStartDialog<IdleType>("ChestScene", IdleType::Floor);
}

void ChestInventoryController::OnExitButtonClicked() {
    closePanel();
    QuarterPanelController::CheckForActiveSignInUpdate();
}

} // namespace game
