/*
 * Runs the hub of the fight scene: on start and after a fight it refreshes its cards, settles the
 * ladder's arrow, and then either shows the menu or goes on to a requested fight. Afterwards
 * update() polls the game's static state about once a second and rewrites the cards from it. The
 * ladder and bullet cards refresh themselves when told to; heist, event, offers and currencies are
 * filled here. Nearly all buttons only instantiate a panel on the overlay canvas.
 */
#include "game/fightmodes/hub/FightMenuPanelController.h"

#include "engine/base/Clock.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/CapoField.h"
#include "game/fight/FightManager.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/fightmodes/bullets/BulletGrant.h"
#include "game/fightmodes/bullets/BulletInventoryController.h"
#include "game/fightmodes/bullets/BulletManager.h"
#include "game/fightmodes/heist/Heist.h"
#include "game/fightmodes/heist/HeistManager.h"
#include "game/fightmodes/heist/HeistPanelController.h"
#include "game/fightmodes/hub/BulletGainCard.h"
#include "game/fightmodes/hub/FightEntry.h"
#include "game/fightmodes/hub/LadderCard.h"
#include "game/fightmodes/hub/StartFightPanelController.h"
#include "game/fightmodes/squad/SelectCapoPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/shop/ShopItemsManager.h"
#include "game/shop/offers/CapoPackOfferPanelController.h"
#include "game/social/league/EventInfoController.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/panel/ChapterSteps.h"

namespace game {

using engine::Text;

namespace {

// Measured in unscaled time, so slowing or pausing the game's clock does not hold back the
// countdowns on the cards.
constexpr float refreshSeconds = 1;
constexpr int slotsOfTutorialFight = 2;

// Values of the chapter counter, from which on each is there.
constexpr int ladderChapter = 1;
// These are compared with >=, and the counter starts at 0, so 3 is reached once the fourth chapter
// begins.
constexpr int offersChapter = 3;
constexpr int eventChapter = 5;
constexpr int heistButtonChapter = 7;
constexpr int heistChapter = 8;

constexpr std::array heistNameKeys{"1705", "1706", "1707", "1708", "1709"};

bool hasReached(int chapter) {
    return StoryQuestManager::chapterCounter >= chapter;
}

engine::Object& overlay() {
    return engine::getObject("GUIOverlayCanvas");
}

// The one-argument enterFight() opens a slot for each enemy, unlike the other requested modes,
// which get the full side. requestStoryFight() goes first so that the story flags and the scene id
// are set before the background and level are loaded.
void enterRequestedStoryFight() {
    if (StoryQuestManager::chapterCounter == 0) {
        AttributionStart::sendEvent("Tutorial", "24", "SecondFight1");
        EventTrackingBase::startTutorialEventRequest({TutorialStep::FirstChapterFightButtonClicked, "FightSystem"});
    }
    requestStoryFight();
    enterFight(FightModes::StoryFight);
}

/// The best capos trade harmless shots behind the ladder's card.
void StartFakeFightForAnimation() {
    auto& squad = SelectCapoPanelController::inScene();
    const int placed = squad.activateBestCapos();
    // Without a capo on the board there is no show fight. Otherwise there are as many fake enemies
    // as capos placed, so three capos face three.
    if (placed == 0) return;

    FightLevelManager::setUpAllFakeEnemies(placed);
    scripts<FightManager>().startGame(true);
}

} // namespace

ENGINE_COMPONENT(FightMenuPanelController);

void FightMenuPanelController::describe(engine::Binding<FightMenuPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(content, ladder, bulletGain, levelColors);
}

engine::Ref<FightMenuPanelController> FightMenuPanelController::inScene() {
    return engine::scenes().base().holder().findInChildren<FightMenuPanelController>(engine::Inactive::Include);
}

// Passing true tells the ladder's arrow rules that a fight has just ended. The requests are looked
// at again as well, so a flag that is still set leads straight into its fight instead of the menu.
void FightMenuPanelController::comeBack() {
    const auto hub = inScene();
    if (!hub) return;

    hub->object().setActive(true);
    hub->fillComponents(true);
}

void FightMenuPanelController::start() {
    wireButtons();
    fillComponents(false);
}

void FightMenuPanelController::wireButtons() {
    // These paths start at content, whereas the two onTap calls further down use paths from the
    // panel's own root. Moving a button between the two parts of the layout means changing the way
    // it is wired.
    const auto wire = [this](std::string_view path, auto action) {
        onTap(this, content->get<engine::Button>(path), action);
    };
    wire("StoryFightPanel/FightButton", [] { StartFightPanelController::open(FightModes::StoryFight); });
    wire("HeistPanel/FightButton", &HeistPanelController::open);
    wire("EventPanel/FightButton", &openEventPanel);
    wire("CapoOfferPanel/BigFrameOfferPanel/Button", &openShopWithOffer);
    wire("CapoOfferPanel/MightyCapoOffer/Button", &OpenMightyCapoOfferPanel);
    wire("CapoOfferPanel/UniqueCapoOffer/Button", &OpenUniqueCapoOfferPanel);
    onTap(this, "SafeAreaPanel/Top Nav/InfoButton", &openInfoPanel);
    onTap(this, "SafeAreaPanel/Top Nav/BulletCurrency/AddButton", &FightMenuPanelController::OpenBulletsPanel);
}

void FightMenuPanelController::OpenBulletsPanel() {
    // The mark goes out at once, but the next refresh sets it again from BulletGrant::isReady(),
    // so it returns if the grant is still ready.
    child("SafeAreaPanel/Top Nav/BulletCurrency/AddButton/ExclamationMark").setActive(false);
    if (BulletInventoryController::isUnlocked()) engine::instantiate("BulletsPanel", overlay());
}

void FightMenuPanelController::OpenMightyCapoOfferPanel() {
    engine::instantiate("MightyCapoOffer", overlay());
}

void FightMenuPanelController::OpenUniqueCapoOfferPanel() {
    engine::instantiate("UniqueCapoOffer", overlay());
}

void FightMenuPanelController::openShopWithOffer() {
    // Set before the shop is instantiated, so that the panel finds it already true when it is
    // created.
    openWithOffer = true;
    engine::instantiate("FightSystemShopPanel", overlay());
}

// initScene() comes last because it may enter a fight and hide this hub. By then the cards are up
// to date and the arrow has been decided from the state that the previous fight left.
void FightMenuPanelController::fillComponents(bool comingFromFight) {
    fillInformation();
    ladder->CheckForFunFightTutorial(comingFromFight);
    initScene();
}

void FightMenuPanelController::initScene() {
    const auto mode = requestedFight();
    if (!mode) {
        showMenu();
    } else if (*mode == FightModes::StoryFight) {
        enterRequestedStoryFight();
    } else {
        // Attack, event, territory and floor fights open every slot of a side, however few enemies
        // there are.
        enterFight(*mode, CapoField::perSide);
    }
}

void FightMenuPanelController::showMenu() {
    // The background is set even when no show fight follows, as in the first chapter or on the
    // weakest devices.
    scripts<FightManager>().InitBackGround(FightModes::FunFight);
    if (hasReached(ladderChapter) && !SystemSettings::superLowEndDevice) StartFakeFightForAnimation();

    // The stored preference is what keeps this to one time; the chapter test alone would pass on
    // each later visit too.
    if (hasReached(offersChapter) && !platform::preferences().hasKey("CapoOfferShown")) InitiateOffer();
}

void FightMenuPanelController::InitiateOffer() {
    engine::instantiate("OffersUnlocked", overlay());
    // Noted as soon as the panel is made, not when the player closes it, so leaving the game in
    // between does not bring it up again.
    platform::preferences().setInt("CapoOfferShown", 1);
}

void FightMenuPanelController::startEventFight() {
    enterFight(FightModes::Event, CapoField::perSide);
}

void FightMenuPanelController::startFunFight() {
    // Passes its own slot count instead of taking one for each enemy, so the tutorial's side stays
    // at two whatever the ladder level fields.
    enterFight(FightModes::FunFight, slotsOfTutorialFight);
}

void FightMenuPanelController::openEventPanel() {
    // Instantiated objects carry "(Clone)" after their name. A panel that is already there is
    // switched on again, which avoids stacking a second one; renaming the prefab means changing
    // both strings.
    if (const auto panel = overlay().find("RankingEventPanel(Clone)")) {
        panel->setActive(true);
    } else {
        engine::instantiate("RankingEventPanel", overlay());
    }
}

void FightMenuPanelController::openInfoPanel() {
    if (!overlay().find("InfoPanel(Clone)")) engine::instantiate("fightmodes/InfoPanel", overlay());
}

void FightMenuPanelController::OnExitButtonClicked() {
    FightLevelManager::RecentlyPlayedFightModes = FightModes::None;
    // Saved before the scene changes, while the capos of this scene are still there.
    CapoManager::UpdateSavedCapoHPAndFirePower();
    RemovePanelFromBackStack();
    SceneChangeManager::LoadScene(sceneNameOf(GameManager::getActiveSceneId()));
}

void FightMenuPanelController::update() {
    timer += engine::clock().unscaledDeltaTime();
    if (timer >= refreshSeconds) fillInformation();
}

void FightMenuPanelController::fillInformation() {
    // Reset here and not in update(), so a refresh from elsewhere also restarts the wait: if one
    // comes at 0.6 seconds, the next follows a full second after it.
    timer = 0;
    refreshCurrencies();
    SetProgressBar();
    ladder->refresh();
    bulletGain->refresh();
    refreshHeist();
    refreshEvent();
    refreshOffers();
}

void FightMenuPanelController::refreshCurrencies() {
    const engine::Object& bar = child("SafeAreaPanel/Top Nav");
    bar.get<Text>("Super Cash/Text").setText(std::to_string(GameManager::getBossMoney()));
    bar.get<Text>("BulletCurrency/Text").setText(shortAmount(BulletManager::bullets));
    bar.child("BulletCurrency/AddButton").setActive(BulletInventoryController::isUnlocked());
    // Sits inside the add button, so it can be seen only while the inventory is unlocked, even if
    // a grant is ready.
    bar.child("BulletCurrency/AddButton/ExclamationMark").setActive(BulletGrant::isReady());
}

void FightMenuPanelController::SetProgressBar() {
    // The card itself stands for the fight button: it is there once every task of the chapter is done.
    engine::Object& card = content->child("StoryFightPanel");
    card.setActive(StoryQuestManager::AllQuestsInChapterFulfilled());
    card.get<ChapterSteps>("ProgressBarPanel").SetProgressBar();
    // The arrow is a child of the card and therefore appears only in the first chapter and once
    // its tasks are done.
    card.child("FightButton/TutArrowParent").setActive(StoryQuestManager::chapterCounter == 0);
}

std::string FightMenuPanelController::getHeistLevelString() {
    const auto stage = static_cast<std::size_t>(HeistManager::totalHeistStage);
    // A stage outside the table takes the first name: stage 4 gives "1709", stage 5 gives "1705".
    // A negative stage becomes a huge index in the cast and ends up there too.
    return localize(stage < heistNameKeys.size() ? heistNameKeys.at(stage) : heistNameKeys.front());
}

engine::Color FightMenuPanelController::getHeistLevelColor() const {
    // There is no fallback as there is for the name: at() throws when the list is too short, so
    // the list set on the component needs a colour for each stage that can occur.
    return levelColors.at(static_cast<std::size_t>(HeistManager::totalHeistStage));
}

void FightMenuPanelController::refreshHeist() {
    const engine::Object& card = content->child("HeistPanel");
    card.get<Text>("StageText").setText(getHeistLevelString());
    card.get<Text>("StageText").setColor(getHeistLevelColor());
    // Points count from 0 but are shown from 1, so a heist with no point won yet reads as 1 of
    // pointCount.
    card.get<Text>("LevelText")
        .setText(fmt::format("{} {}/{}", localize("1684"), HeistManager::currentHeistPoints + 1, Heist::pointCount));

    card.child("LockedPanel").setActive(!hasReached(heistChapter));
    card.get<engine::Button>("FightButton").setInteractable(hasReached(heistButtonChapter));
    card.child("TimeFrame").setActive(hasReached(heistChapter));
    card.get<Text>("TimeFrame/TimeText").setText(TimeSpanToString(HeistManager::secondsUntilNextHeist()));
}

void FightMenuPanelController::refreshEvent() {
    const bool isRunning = EventInfoController::IsEventActive();
    const double secondsLeft = EventInfoController::calculateLeftTime();

    const engine::Object& card = content->child("EventPanel");
    const bool hasResultToSee = platform::preferences().hasKey("FirstEvent");
    card.child("LockedPanel").setActive(!hasReached(eventChapter));
    // After an event has ended the button still works if the "FirstEvent" preference exists, so
    // that the player can reach the result. Without that key it works only during an event.
    card.get<engine::Button>("FightButton").setInteractable(hasReached(eventChapter) && (isRunning || hasResultToSee));
    // Under the lock of a mode not yet reached, no word of an event that ended.
    card.child("EventFinishedFrame").setActive(!isRunning && hasReached(eventChapter));
    card.child("TimeFrame").setActive(isRunning);
    card.get<Text>("TimeFrame/TimeText").setText(TimeSpanToString(secondsLeft));
}

void FightMenuPanelController::refreshOffers() {
    const engine::Object& offers = content->child("CapoOfferPanel");
    const bool ownsBigPack = ShopItemsManager::bigCapoOfferPack;
    const bool ownsMightyPack = ShopItemsManager::mightyCapoOfferPack;

    // Until this key exists, both big-pack frames keep whatever state they have. From then on the
    // discounted frame replaces the normal one, and the normal one also goes once the pack is
    // owned.
    if (platform::preferences().hasKey("BigCapoOffer")) {
        const bool isDiscounted = CapoPackOfferPanelController::isOfferAvailable();
        offers.child("BigFrameOfferPanel").setActive(!ownsBigPack && !isDiscounted);
        offers.child("BigFrameOfferPanelOffer").setActive(isDiscounted);
    }
    // The offers follow one another: the mighty pack appears once the big one is owned, and the
    // unique capo once both are, until its tutorial setting becomes 1. At most one of these two is
    // visible at a time.
    offers.child("MightyCapoOffer").setActive(ownsBigPack && !ownsMightyPack);
    offers.child("UniqueCapoOffer")
        .setActive(ownsBigPack && ownsMightyPack && TutorialSettings::GetInt("UniqueCapoOffer") != 1);
}

} // namespace game
