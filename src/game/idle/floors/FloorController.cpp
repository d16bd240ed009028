/*
 * Opens a business's floors one after another and decides which are visible. `start` first applies
 * a fight won elsewhere, then shows each floor as open or locked, prepares the next one and
 * scrolls the view. `UnlockFloor` opens the next floor at once but leaves the follow-up to
 * `finishUnlock`, which runs when the animation time is over. In between, `isUnlocking` holds back
 * further unlocks and the next floor's panel. Much of this rests on `getFloorToUnlock`, which goes
 * by what the floors show, so `showOpen` has to come before the steps that ask for the next floor.
 */
#include "game/idle/floors/FloorController.h"

#include "engine/widgets/ScrollView.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/Messenger.h"
#include "game/idle/IdleManager.h"
#include "game/idle/floors/BlockadeController.h"
#include "game/idle/floors/FloorEffects.h"
#include "game/idle/floors/FloorMilestones.h"
#include "game/idle/units/FloorIdle.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "game/ui/bars/ExternGUIButtonController.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {

namespace {

constexpr double unlockSeconds = 1.5;
/// Long enough for everyone who listens to have started.
constexpr double roundUpSeconds = 0.1;
constexpr int floorsInFirstChapter = 2;
constexpr int floorsForEachCashBoost = 5;
/// Between the next floor's unlock buttons and the menu bar, where the start view brings them up.
constexpr float unlockMargin = 24;
/// What the player taps up in the street, which the start view keeps clear of the bars.
constexpr std::array streetButtons{"Sky/SkyScraper/Entrance/LevelButton", "BaseManager/Figure/EffectPanel"};

const std::vector<engine::Ref<FloorIdle>>& floors() {
    return IdleManager::current()->floors();
}

void allowSideButtons(bool allowed) {
    engine::getComponent<ExternGUIButtonController>("Game_UI").handleButtons(allowed);
}

} // namespace

ENGINE_COMPONENT(FloorController);

void FloorController::describe(engine::Binding<FloorController>& bind) {
    ENGINE_BIND(groundTop, blockadeView);
}

int FloorController::getNumUnlockedFloors() const {
    return IdleManager::current()->calcNumUnlockerdFloors();
}

engine::Ref<FloorIdle> FloorController::getFloorToUnlock() const {
    // The first floor in list order that is not shown open, or null once all are. The list must
    // therefore run from the top floor downwards.
    const auto locked = std::ranges::find_if(floors(), [](const auto& floor) { return !floor->isShownOpen(); });
    return locked == floors().end() ? nullptr : *locked;
}

IdleNumber FloorController::getMoneyOfAllBuckets() const {
    IdleNumber sum;
    for (const FloorIdleProps& floor : IdleManager::current()->HellIdles) {
        // Money in a floor that is still locked is not counted.
        if (floor.unlocked) sum += floor.basketMoney;
    }
    return sum;
}

void FloorController::start() {
    // Has to come first, so that the loop below already finds the won floor unlocked.
    applyWonFloorFight();
    for (const auto& floor : floors()) {
        const bool isOpen = floor->getIdleManagerIdle().unlocked;
        floor->showOpen(isOpen);
        if (!isOpen) continue;

        // Each open floor overwrites the one before, so the last open floor in the list remains.
        bottomFloor = floor->object();
        // Ids fall on the way down: below floor -4 lies -5. At the lowest floor there is none, and
        // the earlier value stays.
        if (const auto below = IdleManager::current()->getFloorIdle(floor->thisIdle - 1))
            firstLockedRT = below->object();
        // The callback takes the id by value, since the loop variable is gone when it runs.
        after(roundUpSeconds, [thisIdle = floor->thisIdle] { Messenger::floorUnlocked(thisIdle); });
    }
    SetUnlockPanelStatus();
    showFloors();
    run(bringStartIntoView());
}

/// On a short screen the street alone would fill the view, so the top floor is brought up into it. The next floor's
/// unlock buttons come up too where the street can give way that far without hiding its buttons under the bars.
engine::Routine FloorController::bringStartIntoView() {
    // Positions are read only after the frame, when `start` has finished choosing the visible
    // floors.
    co_await engine::endOfFrame();
    const auto view = object().findInParents<engine::ScrollView>();
    // If the view's lower edge is at 100 and the top floor's at 40, 60 are hidden. When the next
    // unlock buttons ask for 90, the content rises by 90, which covers both; the 0 below keeps it
    // from moving down.
    const float hidden = view->object().worldRect().min.y - floors().front()->object().worldRect().min.y;
    const float rise = std::max({hidden, 0.0f, riseForNextUnlock()});
    view->content().setY(view->content().position().y + rise);
}

float FloorController::riseForNextUnlock() const {
    const auto next = getFloorToUnlock();
    if (!next || !next->object().isActive()) return 0;
    const auto buttons = next->object().find("FloorLockedSymbol/UnlockPanel/UnlockButtonParent");
    if (!buttons || !buttons->isActive()) return 0;

    const engine::Object& ui = engine::getObject("Game_UI");
    const float shownBottom = ui.child("BottomNavBarPanel").worldRect().max.y;
    const auto questPanel = ui.find("QuestTopPanel");
    // An active quest panel takes the place of the top bar as the upper limit.
    const float shownTop = (questPanel && questPanel->isActive() ? *questPanel : ui.child("Top")).worldRect().min.y;
    // Starting from the lowest float means that, if none of the street buttons is found, any rise
    // fits.
    float streetTop = std::numeric_limits<float>::lowest();
    for (const char* path : streetButtons) {
        if (const auto button = engine::findObject(path)) streetTop = std::max(streetTop, button->worldRect().max.y);
    }

    const float wanted = shownBottom + unlockMargin - buttons->worldRect().min.y;
    // It is all or nothing. With the bar's top at 100, the margin of 24 and the buttons' lower
    // edge at 64, 60 are wanted; if the street has just 50 to give, the result is 0 and not 50.
    return wanted <= shownTop - streetTop ? wanted : 0;
}

/// The fight takes place in another scene, and leaves its result in the preferences.
void FloorController::applyWonFloorFight() {
    auto& preferences = platform::preferences();
    const auto floor = IdleManager::current()->getFloorIdle(-preferences.getInt("FloorBlock"));
    const bool wasHere = preferences.getString("FloorBlockSceneName") == GameManager::getActiveSceneId();
    // A result that belongs to another business is left in the preferences, so it can still be
    // applied there.
    if (!floor || !wasHere || !preferences.hasKey("FloorBlockWon")) return;

    floor->UnblockFloor();
    // Deleting the keys makes the win count once; otherwise the next start would apply it again.
    for (const char* key : {"FloorBlockWon", "FloorBlock", "FloorBlockSceneName"})
        preferences.deleteKey(key);
    floorMilestones::attribute(*floor);
    offerCashBoost(floor->thisIdle);
}

void FloorController::SetUnlockPanelStatus() {
    const auto floor = getFloorToUnlock();
    // During an unlock the next floor's panel has to wait, and `finishUnlock` calls this again.
    if (!floor || isUnlocking) return;

    floor->child("FloorLockedSymbol/UnlockPanel").setActive(true);
    if (IdleManager::FloorNeedsBlockade(floor->thisIdle)) blockadeView->beginBlockade(*floor);
}

bool FloorController::canUnlockFloor() const {
    return !SceneChangeManager::waitingForStorySceneToLoad && !isUnlocking && getFloorToUnlock();
}

void FloorController::UnlockFloor() {
    if (!canUnlockFloor()) return;

    // Looked up once and kept, because after `showOpen(true)` the same call would return the floor
    // below.
    FloorIdle& floor = *getFloorToUnlock();
    // Set before anything else happens, so another tap during the 1.5 seconds is turned away by
    // `canUnlockFloor`.
    isUnlocking = true;
    bottomFloor = floor.object();
    ++GameManager::totalFloorsUnlocked;
    floor.UnblockFloor();
    QuestReport::floorUnlocked(floor.thisIdle);
    floorMilestones::celebrate(floor);

    floor.showOpen(true);
    floor.get<FloorEffects>().StartExplosionAnimation();
    allowSideButtons(false);
    after(unlockSeconds, [this, thisIdle = floor.thisIdle] { finishUnlock(thisIdle); });
}

void FloorController::finishUnlock(int thisIdle) {
    // Must be cleared before `SetUnlockPanelStatus`, which otherwise returns without preparing the
    // next floor.
    isUnlocking = false;
    allowSideButtons(true);
    Messenger::floorUnlocked(thisIdle);
    SetUnlockPanelStatus();
    showFloors();
    offerCashBoost(thisIdle);
}

void FloorController::showFloors() {
    const auto next = getFloorToUnlock();
    // Visible are the open floors and the next one to unlock: if that is number 4, floors 1 to 4
    // show. With all open, the list's size lets every floor through, and chapter 0 caps the depth
    // at 2.
    int deepest = next ? next->floorNumber() : static_cast<int>(floors().size());
    if (StoryQuestManager::chapterCounter == 0) deepest = std::min(deepest, floorsInFirstChapter);

    for (const auto& floor : floors())
        floor->object().setActive(floor->floorNumber() <= deepest);
}

void FloorController::offerCashBoost(int thisIdle) {
    // The negative ids do no harm here: -5 % 5 is 0 and loads the scene, while -7 % 5 is -2 and
    // does not.
    if (thisIdle % floorsForEachCashBoost == 0) SceneChangeManager::LoadSceneAdditive("CashBoostScene");
}

} // namespace game
