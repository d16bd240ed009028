/*
 * Connects the racketeering scene's widgets to RacketeeringManager, which holds the day's offers
 * and the running racketeering, and to the request objects that talk to the server. A press on a
 * card passes through the main panel's daily limit check to a request, which receives a
 * RacketeeringScreen of callbacks; its refresh callback redraws the scene from the manager's
 * state. Collecting runs the other way: the delete request hands the collected racketeering back,
 * the rewards are shown, and the offers and friends' lists are marked for rebuilding. The panels
 * learn of answers by polling the requests in update and by two class-wide flags,
 * panelNeedsRefresh and waitingForFriendResponse. Card and slot fillers switch reward slots on but
 * not off, so slots have to be hidden before they are filled again.
 */
#include "game/clans/racketeering/RacketeeringPanels.h"

#include "engine/audio/AudioSource.h"
#include "game/clans/racketeering/ExpeditionStage.h"
#include "game/clans/racketeering/RacketeeringManager.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/idle/boosts/BoostInfo.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/social/profile/Portraits.h"
#include "game/ui/effects/TemporaryPrefabController.h"
#include "game/ui/widgets/VivivAzor.h"

#include "game/foundation/time/GameClock.h"
#include <fmt/format.h>

namespace game {

namespace {

using Kind = RacketeeringRewards;

// Friends beside the player, so at most five figures are put on stage at once. It is also the
// total in the "2/4" text and the count at which the invite button is disabled.
constexpr int mostFriends = 4;
// What counts is whether the key exists; its value is not read. While it does, the tutorial arrows
// show, and pressing a start button deletes it.
constexpr std::string_view tutorialKey = "RacketeeringTut";
// The key's presence marks the reroll as used and turns the reroll button into a countdown. The 1
// stored under it is not read here.
constexpr std::string_view rerollKey = "RerollButtonPressed";

/// One text a rarity: the languages put the rarity before or after the word, and some bend it to the word's gender.
std::string racketeeringName(Rarity rarity) {
    // The text key is put together at run time, so each rarity needs its own entry named
    // "Racketeering" followed by its rarityName.
    return localize("Racketeering" + rarityName(rarity));
}

// With two started or joined today, the caption is followed by "2/5".
std::string joinedToday(std::string_view caption) {
    return fmt::format("{} {}/{}", caption, RacketeeringManager::getAmountOfRacketeeringsToday(),
                       RacketeeringManager::racketeeringsPerDay);
}

/// Each child of the object, in order.
std::vector<engine::Ref<engine::Object>> slotsOf(engine::Object& holder) {
    return holder.children();
}

const engine::Sprite& byRarity(const std::vector<engine::Sprite>& sprites, Rarity rarity) {
    // A rarity beyond the end of the list falls back to the first sprite: with three sprites,
    // number 4 gives index 0. The list must hold at least one sprite, since at(0) throws on an
    // empty one. The result refers into the list itself and is valid as long as the list is not
    // changed.
    const auto index = static_cast<std::size_t>(rarityNumber(rarity));
    return sprites.at(index < sprites.size() ? index : 0);
}

} // namespace

ENGINE_COMPONENT(RacketeeringPanelController);

// activePanel, inactivePanel and selectPanel are not listed because start looks them up by path.
void RacketeeringPanelController::describe(engine::Binding<RacketeeringPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(powerUpSprites, chestSprites, safeSprites, skillPointSprites, bossMoneySprite, instantCashSprite,
                ticketSprite, emptySprite, racketeeringCongratulationsPanelController, stage, errorInformationPanel,
                racketeeringFullPanel, maxAmountOfRacketeeringsReachedPanel);
    ENGINE_BIND(cheatRacketeering, openSelectRaketeeringPanel, onCollectButtonClicked, onInfoButtonClicked,
                onReloadButtonClicked, handleFeatureCheckedOut);
    ENGINE_BIND(closeInfoPanel, closeErrorInformationPanel, closeMaxUsersJoinedPanel,
                closeMaxAmountOfRacketeeringsPanel);
}

// The three lookups come first because initViews already uses both views. Figures are a separate
// step: initViews fills texts and pictures, but leaves the stage alone.
void RacketeeringPanelController::start() {
    activePanel = child("RacketeeringPanel/ActiveRacketeeringPanel");
    inactivePanel = child("RacketeeringPanel/InactiveRacketeeringPanel");
    selectPanel = get<SelectRacketeeringPanelController>("SelectRacketeeringPanel");
    initViews();
    if (const auto& active = RacketeeringManager::getActiveRacketeering())
        putFiguresOnStage(active->participatingFriends);

    const std::string bottom = "RacketeeringPanel/ActiveRacketeeringPanel/BottomPanel/";
    onTap(this, bottom + "InviteButton", &RacketeeringPanelController::cheatRacketeering);
    onTap(this, bottom + "CollectButton", &RacketeeringPanelController::onCollectButtonClicked);
    onTap(this, "RacketeeringPanel/InactiveRacketeeringPanel/SelectButton",
          &RacketeeringPanelController::openSelectRaketeeringPanel);
    onTap(this, "TopBar/Top/InfoButton", &RacketeeringPanelController::onInfoButtonClicked);
    onTap(this, "TopBar/Top/ReloadButton", &RacketeeringPanelController::onReloadButtonClicked);
    // Read once, as the panel starts; a later change of musicOn is not followed here.
    if (!GameManager::musicOn) get<engine::AudioSource>("PanelAudio/Music").setMuted(true);
    handleFeatureCheckedOut();
}

// Called from start, so opening the scene is enough to mark the feature as seen and to end its
// reminder flag.
void RacketeeringPanelController::handleFeatureCheckedOut() {
    MilestoneReminderController::currentlyDisplayingFeatureToCheckOut = false;
    MilestoneReminderController::racketeeringCheckedOut = true;
}

// The callbacks capture this panel by pointer, so they may be called only while it exists. A
// request uses them to report back without knowing the panel's class.
RacketeeringScreen RacketeeringPanelController::asScreen() {
    return {.panel = object(),
            .openFailedRequestPanel = [this] { openFailedRequestPanel(); },
            .openMaxUsersJoinedPanel = [this] { openMaxUsersJoinedPanel(); },
            .openTakenElsewhereNote =
                [this] { TemporaryPrefabController::show(object(), localize("ClaimTakenElsewhere")); },
            .refresh = [this] { afterStarting(); }};
}

// Picks the view from the manager's state: no racketeering shows the way to the offers, one with
// isActive set shows the running view. One that exists without isActive leaves both views as they
// were.
void RacketeeringPanelController::initViews() {
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    if (!active) {
        inactivePanel->setActive(true);
        activePanel->setActive(false);
    } else if (active->isActive) {
        activePanel->setActive(true);
        inactivePanel->setActive(false);
        fillRunningView(*active);
    }
    showJoinedToday();
    child("RacketeeringPanel/InactiveRacketeeringPanel/SelectButton/TutArrow")
        .setActive(platform::preferences().hasKey(tutorialKey));
}

void RacketeeringPanelController::showJoinedToday() {
    get<engine::Text>("TopBar/Top/JoinedText").setText(joinedToday(localize("JoinedToday")));
}

// Name and picture are the player's own, also when the racketeering was joined from a friend.
// Friend slots are switched on here but not off; onSuccessfullDeletionRequest clears them before
// the next racketeering fills them.
void RacketeeringPanelController::fillRunningView(const Racketeering& racketeering) {
    const PlayerProfileDisplay& own = PlayerProfileController::display();
    engine::Object& top = activePanel->child("TopPanel");
    top.get<engine::Text>("UserNameText").setText(own.name);
    top.get<engine::Image>("FriendProfile/ProfilePicture").setSprite(portrait(own.pictureIndex));
    top.get<engine::Text>("RacketeeringNameText").setText(racketeeringName(racketeering.rarityType));
    fillRewardSlots(activePanel->child("RewardPanel"), racketeering);

    engine::Object& bottom = activePanel->child("BottomPanel");
    bottom.child("ActiveFriendsPanel").setActive(true);
    bottom.child("InviteText").setActive(false);
    const std::vector<PlayerProfileDisplay>& friends = racketeering.participatingFriends;
    bottom.get<engine::Text>("ActiveFriendsPanel/FriendsInvitedText")
        .setText(fmt::format("{}/{}", friends.size(), mostFriends));
    const std::vector<engine::Ref<engine::Object>> slots = slotsOf(bottom.child("ActiveFriendsPanel/FriendProfiles"));
    // Bounded by both lists, so friends beyond the available slots get no picture, though the text
    // above still counts them.
    for (std::size_t index = 0; index < friends.size() && index < slots.size(); ++index) {
        slots.at(index)->setActive(true);
        slots.at(index)->get<engine::Image>("ProfilePicture").setSprite(portrait(friends.at(index).pictureIndex));
    }
}

// Leaves slots beyond the last reward untouched, so a caller that reuses a holder must hide its
// slots first, as fillCard and buildList do. With three rewards, slot 0 gets its picture and text,
// while slots 1 and 2 appear with the empty sprite and no text.
void RacketeeringPanelController::fillRewardSlots(engine::Object& holder, const Racketeering& racketeering) const {
    const std::vector<engine::Ref<engine::Object>> slots = slotsOf(holder);
    for (std::size_t index = 0; index < racketeering.expeditionRewards.size() && index < slots.size(); ++index) {
        engine::Object& slot = *slots.at(index);
        slot.setActive(true);
        const RacketeeringReward& reward = racketeering.expeditionRewards.at(index);
        const bool told = index == 0;
        slot.get<engine::Image>("RewardImage")
            .setSprite(told ? getRewardSprite(reward.racketeeringRewards, racketeering.rarityType) : emptySprite);
        slot.get<engine::Text>("RewardText").setText(told ? getRewardText(reward.racketeeringRewards) : "");
    }
}

// Does three independent things each frame: draws the countdown, looks for the answer to a reload,
// and locks the collect button while a collection is under way.
void RacketeeringPanelController::update() {
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    if (active && activePanel->isActive()) {
        const float left = RacketeeringManager::getRemainingExpeditionTime();
        engine::Object& top = activePanel->child("TopPanel");
        top.get<engine::Text>("RacketeeringTimeText")
            .setText(left > 0 ? BoostInfo::TimeSpanToString(left) : localize("Finished"));
        engine::Object& bottom = activePanel->child("BottomPanel");
        bottom.get<engine::Button>("InviteButton")
            .setInteractable(std::ssize(active->participatingFriends) != mostFriends);
        bottom.child("CollectButton").setActive(RacketeeringManager::remainingRacketeeringTime() <= 0);
        // The bar fills as time passes: with a duration of 3600 and 900 seconds left it stands at
        // 1 - 0.25 = 0.75. The lower bound of 1 prevents a division by zero when the duration is
        // 0.
        top.get<engine::Image>("Track/BoostBar")
            .setFillAmount(1 - left / static_cast<float>(std::max(active->duration, 1)));
    }
    // The request object being available again is taken as the sign that the reload is over; the
    // flag keeps this from running when no reload was asked for.
    if (waitingForReloadResponse && GetPlayerRacketeeringRequest::GetInstance().playerRacketeeringRequestAvailable()) {
        // The conditional makes a copy, and the reference keeps that copy alive to the end of the
        // block. If the racketeering is gone by now, the list is empty and nobody is added.
        const std::vector<PlayerProfileDisplay>& friends =
            active ? active->participatingFriends : std::vector<PlayerProfileDisplay>{};
        // Adds just the friends who were not there when reload was pressed. The + 1 steps over the
        // player, whom putFiguresOnStage placed after the friends: with one friend saved, place 0
        // is the friend and place 1 the player, so the friend at index 1 goes to place 2.
        for (int index = savedAmountOfFriends; index < std::ssize(friends); ++index) {
            const PlayerProfileDisplay& joiner = friends.at(static_cast<std::size_t>(index));
            stage->ActivatePlayer(index + 1, joiner.pictureIndex, joiner.name);
        }
        waitingForReloadResponse = false;
    }
    const bool collecting = DeleteRacketeeringRequest::GetInstance().isWaitingForResponse();
    // requestSend mirrors the last state seen, so the button is touched only when the state
    // changes and not every frame.
    if (collecting != requestSend) {
        requestSend = collecting;
        activePanel->get<engine::Button>("BottomPanel/CollectButton").setInteractable(!collecting);
    }
}

// Friends take the first places and the player the one after them: with two friends, places 0 and
// 1 are theirs and 2 is the player's. The reload code in update counts on this order. Without a
// running racketeering the stage is left as it is.
void RacketeeringPanelController::putFiguresOnStage(const std::vector<PlayerProfileDisplay>& friends) {
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    if (!active || !active->isActive) return;
    std::vector<PlayerProfileDisplay> everyone(
        friends.begin(), friends.begin() + std::min<std::ptrdiff_t>(std::ssize(friends), mostFriends));
    everyone.push_back(PlayerProfileController::display());
    for (int index = 0; index < std::ssize(everyone); ++index) {
        const PlayerProfileDisplay& participant = everyone.at(static_cast<std::size_t>(index));
        stage->ActivatePlayer(index, participant.pictureIndex, participant.name);
    }
}

void RacketeeringPanelController::cheatRacketeering() {
    RacketeeringManager::setRemainingRacketeeringTimeOn0();
}

void RacketeeringPanelController::openSelectRaketeeringPanel() {
    selectPanel->object().setActive(true);
}

// Ignored while an earlier request is unanswered or nothing is running. The present number of
// friends is noted before the request goes out, because update compares the answer with it to find
// the newcomers.
void RacketeeringPanelController::onReloadButtonClicked() {
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    if (!GetPlayerRacketeeringRequest::GetInstance().playerRacketeeringRequestAvailable() || !active) return;
    savedAmountOfFriends = static_cast<int>(active->participatingFriends.size());
    waitingForReloadResponse = true;
    GetPlayerRacketeeringRequest::GetInstance().requestActiveRacketeering();
}

// Own starts and joins draw on the same daily count: at 4 another is allowed, at 5 the notice
// opens instead.
bool RacketeeringPanelController::isJoiningPossible() {
    if (RacketeeringManager::getAmountOfRacketeeringsToday() < RacketeeringManager::racketeeringsPerDay) return true;
    maxAmountOfRacketeeringsReachedPanel->setActive(true);
    return false;
}

// Changes no racketeering state itself. The request gets the offer and the callbacks, and the view
// switches when its refresh callback runs.
void RacketeeringPanelController::activateOwnRacketeering(const Racketeering& racketeering) {
    if (!isJoiningPossible()) return;
    CreateRacketeeringRequest::GetInstance().createRackteeringRequest(racketeering, asScreen());
}

void RacketeeringPanelController::joinRacketeering(const Racketeering& racketeering) {
    if (!isJoiningPossible()) return;
    JoinRacketeeringRequest::GetInstance().requestJoinRacketeering(racketeering, asScreen());
}

// Runs as the refresh callback of asScreen. The manager must already hold the new racketeering,
// since both the view and the figures are read from it and not passed in.
void RacketeeringPanelController::afterStarting() {
    initViews();
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    putFiguresOnStage(active ? active->participatingFriends : std::vector<PlayerProfileDisplay>{});
    showJoinedToday();
    if (selectPanel->object().isActive()) selectPanel->closePanel();
}

// Sends just the id; the rewards are shown when the callback delivers the collected racketeering,
// so a request that does not succeed leaves this view unchanged.
void RacketeeringPanelController::onCollectButtonClicked() {
    const std::optional<Racketeering>& active = RacketeeringManager::getActiveRacketeering();
    if (!active) return;
    DeleteRacketeeringRequest::GetInstance().requestDeactivateRacketeering(
        active->id, asScreen(), [this](const Racketeering& collected) { onSuccessfullDeletionRequest(collected); });
}

// Takes the rewards from the parameter, as the manager may no longer hold this racketeering.
// initViews then picks the view anew from the manager.
void RacketeeringPanelController::onSuccessfullDeletionRequest(const Racketeering& collected) {
    racketeeringCongratulationsPanelController->setCongratulationPanelInfos(collected);
    // The fillers only switch slots on, so without this the next racketeering would still show
    // friends and rewards of this one wherever it has fewer.
    for (const char* holder : {"BottomPanel/ActiveFriendsPanel/FriendProfiles", "RewardPanel"}) {
        for (const engine::Ref<engine::Object>& slot : slotsOf(activePanel->child(holder)))
            slot->setActive(false);
    }
    initViews();
    // The request and the flag belong together: the flag makes FriendRacketeeringsController poll
    // until the new list is there and then rebuild its cards.
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    FriendRacketeeringsController::reactivateWaitingForFriendsRacketeeringRequest();
    stage->DeactivateAllPlayers();
    SelectRacketeeringPanelController::panelNeedsRefresh = true;
}

const engine::Sprite& RacketeeringPanelController::getRewardSprite(Kind expeditionRewardType, Rarity rarityType) const {
    switch (expeditionRewardType) {
    case Kind::PowerUp: return byRarity(powerUpSprites, rarityType);
    case Kind::Chest: return byRarity(chestSprites, rarityType);
    case Kind::Safe: return byRarity(safeSprites, rarityType);
    case Kind::SkillPoint: return byRarity(skillPointSprites, rarityType);
    case Kind::InstantCash: return instantCashSprite;
    case Kind::Ticket: return ticketSprite;
    case Kind::BossMoney: return bossMoneySprite;
    }
    // Reached by a value that no case above names. The switch has no default, so compilers can
    // warn when a new kind is added without a picture.
    return emptySprite;
}

// The enumerator's own name serves as the text key, except for Safe, so renaming a kind also
// changes the text that is looked up.
std::string RacketeeringPanelController::getRewardText(Kind expeditionRewardType) {
    return expeditionRewardType == Kind::Safe ? localize("1618") : localize(engine::enumName(expeditionRewardType));
}

engine::Sprite RacketeeringPanelController::portrait(int pictureIndex) const {
    return engine::Sprite(Portraits::portrait(pictureIndex));
}

ENGINE_COMPONENT(RacketeeringCongratulationsPanelController);

void RacketeeringCongratulationsPanelController::describe(
    engine::Binding<RacketeeringCongratulationsPanelController>& bind) {
    ENGINE_BIND(rewardSlot, congratulationsPanelGrid, racketeeringPanelController, congratulationsPanel,
                closeCongratulationsPanel);
}

// Tells all rewards, including those fillRewardSlots kept blank. Slots are added without clearing
// the grid first, so closeCongratulationsPanel has to run between two collections, or the old
// rewards would still be listed.
void RacketeeringCongratulationsPanelController::setCongratulationPanelInfos(const Racketeering& racketeering) {
    congratulationsPanel->setActive(true);
    for (const RacketeeringReward& reward : racketeering.expeditionRewards) {
        engine::Object& slot = rewardSlot.instantiate(congratulationsPanelGrid);
        slot.get<engine::Image>("RewardImage")
            .setSprite(
                racketeeringPanelController->getRewardSprite(reward.racketeeringRewards, racketeering.rarityType));
        slot.get<engine::Text>("RewardText")
            .setText(RacketeeringPanelController::getRewardText(reward.racketeeringRewards));
    }
}

// Destroys every child of the grid, so nothing but reward slots may be placed in it.
void RacketeeringCongratulationsPanelController::closeCongratulationsPanel() {
    for (const engine::Ref<engine::Object>& slot : congratulationsPanelGrid->children())
        slot->destroy();
    congratulationsPanel->setActive(false);
}

ENGINE_COMPONENT(SelectRacketeeringPanelController);

void SelectRacketeeringPanelController::describe(engine::Binding<SelectRacketeeringPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(offerCard, racketeeringPanelController, rerollRacketeering, closePanel);
}

// The holder must be looked up before rebuildCards, which reads its children and adds the cards to
// it.
void SelectRacketeeringPanelController::onCreate() {
    ownRacketeeringTransform = child("Scroll View/Viewport/Content/YourRacketeering");
    onTap(this, "RerollButton", &SelectRacketeeringPanelController::rerollRacketeering);
    rebuildCards();
}

// Asks for the friends' list afresh whenever the panel is enabled; raising the flag makes the
// friends' controller wait for that answer instead of keeping its old cards.
void SelectRacketeeringPanelController::onEnable() {
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
    FriendRacketeeringsController::reactivateWaitingForFriendsRacketeeringRequest();
}

// Child 0 of the holder is kept and everything after it is replaced. With five offers shown,
// children 1 to 5 are destroyed and one new card is made for each offer the manager has now. The
// local vector is a copy, so destroying cards cannot disturb the loop.
void SelectRacketeeringPanelController::rebuildCards() {
    const std::vector<engine::Ref<engine::Object>> cards = ownRacketeeringTransform->children();
    for (std::size_t index = 1; index < cards.size(); ++index)
        cards.at(index)->destroy();
    for (const Racketeering& offer : RacketeeringManager::getAllRacketeerings())
        fillCard(offerCard.instantiate(ownRacketeeringTransform), offer);
    showJoinedText();
}

// Hides all reward slots first, because fillRewardSlots switches on just as many as there are
// rewards.
void SelectRacketeeringPanelController::fillCard(engine::Object& card, const Racketeering& racketeering) {
    for (const engine::Ref<engine::Object>& slot : slotsOf(card.child("RewardPanel")))
        slot->setActive(false);
    racketeeringPanelController->fillRewardSlots(card.child("RewardPanel"), racketeering);
    card.get<engine::Text>("TopPanel/UserNameText").setText(racketeeringName(racketeering.rarityType));
    card.get<engine::Text>("TopPanel/RacketeeringTimeText").setText(BoostInfo::TimeSpanToString(racketeering.duration));
    engine::Button& start = card.get<engine::Button>("BottomPanel/StartButton");
    // Drops earlier handlers, so that one press starts this offer and nothing else.
    start.onClick.removeAll();
    // The offer is captured by value: the reference points into the manager's list, which a reroll
    // can replace while the card is still on screen.
    onTap(this, start, [this, racketeering] { onActivateRacketeeringButtonClicked(racketeering); });
    card.child("BottomPanel/StartButton/TutArrow").setActive(platform::preferences().hasKey(tutorialKey));
}

void SelectRacketeeringPanelController::showJoinedText() {
    get<engine::Text>("Scroll View/Viewport/Content/FriendsRacketeering/FriendsRacketeeringBanner/JoinedText")
        .setText(joinedToday(localize("882")));
}

void SelectRacketeeringPanelController::update() {
    // The flag is class-wide, so it can be raised from outside while this panel is closed; it
    // stays set until this update runs and rebuilds the cards.
    if (panelNeedsRefresh) {
        rebuildCards();
        panelNeedsRefresh = false;
    }
    const bool uploading = CreateRacketeeringRequest::GetInstance().isWaitingForResponse();
    if (uploading != requestSend) {
        requestSend = uploading;
        for (const engine::Ref<engine::Object>& card : ownRacketeeringTransform->children()) {
            // find, unlike a required lookup, lets children without a start button be passed over;
            // the holder's first child need not be a card.
            if (const auto start = card->find<engine::Button>("BottomPanel/StartButton"))
                start->setInteractable(!uploading);
        }
    }
    if (platform::preferences().hasKey(rerollKey)) {
        const engine::DateTime now = GameClock::utcNow();
        // Counts to the next UTC midnight, the same day boundary by which the manager renews the
        // offers. At 21:30 UTC it gives 2.5 hours, or 9000 seconds.
        const double untilMidnight = (now.date().addDays(1) - now).totalSeconds();
        get<engine::Text>("RerollButton/TimeText").setText(BoostInfo::TimeSpanToString(untilMidnight));
        child("RerollButton/TimeText").setActive(true);
        get<engine::Button>("RerollButton").setInteractable(false);
        child("RerollButton/RerollText").setActive(false);
    }
}

// The offer is remembered and the tutorial key deleted on any press, even when the daily limit
// stops the start. The click sound is left out if no "Audio" object is found.
void SelectRacketeeringPanelController::onActivateRacketeeringButtonClicked(const Racketeering& racketeering) {
    currentlySelectedRacketeering = racketeering;
    racketeeringPanelController->activateOwnRacketeering(racketeering);
    if (const auto audio = engine::findComponent<VivivAzor>("Audio")) audio->PlayAudio("click");
    platform::preferences().deleteKey(tutorialKey);
}

// New offers come first, then the cards that show them. Setting the key makes the next update
// disable the button and show the countdown in place of its text.
void SelectRacketeeringPanelController::rerollRacketeering() {
    RacketeeringManager::rerollRacketeerings();
    rebuildCards();
    platform::preferences().setInt(rerollKey, 1);
}

void SelectRacketeeringPanelController::closePanel() {
    PanelControllerBase::closePanel();
}

ENGINE_COMPONENT(FriendRacketeeringsController);

void FriendRacketeeringsController::describe(engine::Binding<FriendRacketeeringsController>& bind) {
    ENGINE_BIND(friendCard, racketeeringPanelController, onReloadButonClicked);
}

// startDate is on the same scale as the Unix timestamp, in seconds. A start of 1000 with a
// duration of 600 has 400 seconds left at 1200; from 1600 on, the text is "Finished".
std::string FriendRacketeeringsController::getTimeStringForRacketeeringDuration(double startDate,
                                                                                int durationInSeconds) {
    const double left = durationInSeconds + startDate - EventTrackingBase::getUnixTimestamp();
    return left > 0 ? BoostInfo::TimeSpanToString(left) : localize("Finished");
}

void FriendRacketeeringsController::start() {
    onTap(this, "FriendsRacketeeringBanner/ReloadButton", &FriendRacketeeringsController::onReloadButonClicked);
    tryToBuildList();
}

// Called at start and then by update on every frame while the flag is set. The flag is cleared as
// soon as the request is done, so each answer builds the list once. ReloadPanel covers the wait.
void FriendRacketeeringsController::tryToBuildList() {
    const bool done = GetFriendsRacketeering::GetInstance().isDoneRequesting();
    child("ReloadPanel").setActive(!done);
    waitingForFriendResponse = !done;
    if (done) buildList();
}

// The first two children belong to the layout and stay, and so does ReloadPanel wherever it
// stands, since tryToBuildList looks it up again. An empty friends' list simply leaves no cards.
void FriendRacketeeringsController::buildList() {
    const std::vector<engine::Ref<engine::Object>> children = object().children();
    for (std::size_t index = 2; index < children.size(); ++index) {
        if (children.at(index)->name() != "ReloadPanel") children.at(index)->destroy();
    }
    // These texts belong to the cards just destroyed; the loop below collects those of the new
    // cards.
    racketeeringTimeTexts.clear();
    for (const FriendRacketeering& shared : RacketeeringManager::getFriendRacketeerings()) {
        engine::Object& card = friendCard.instantiate(object());
        const Racketeering& racketeering = shared.racketeering;
        card.get<engine::Text>("TopPanel/UserNameText").setText(shared.playerProfileDisplay.name);
        card.get<engine::Image>("TopPanel/FriendProfile/ProfilePicture")
            .setSprite(racketeeringPanelController->portrait(shared.playerProfileDisplay.pictureIndex));
        // Stores a copy of the racketeering beside its text, so the countdown goes on with this
        // card's own start and duration even after the manager receives a new list.
        racketeeringTimeTexts.emplace_back(card.get<engine::Text>("TopPanel/RacketeeringTimeText"), shared);
        card.get<engine::Text>("TopPanel/RacketeeringNameText").setText(racketeeringName(racketeering.rarityType));
        card.get<engine::Text>("BottomPanel/InviteText")
            .setText(fmt::format("{}/{} {}", shared.amountOfUsersJoined + 1, RacketeeringManager::racketeeringsPerDay,
                                 localize("JoinedToday")));
        // Captured by value for the same reason: the button can be pressed after the manager's
        // list has been replaced.
        onTap(this, card.get<engine::Button>("BottomPanel/JoinButton"),
              [this, racketeering] { onJoinButtonClicked(racketeering); });
        for (const engine::Ref<engine::Object>& slot : slotsOf(card.child("RewardPanel")))
            slot->setActive(false);
        racketeeringPanelController->fillRewardSlots(card.child("RewardPanel"), racketeering);
    }
    object().setActive(true);
}

// Either waits for the list or counts down, never both in one frame, so the old times stand still
// while an answer is pending.
void FriendRacketeeringsController::update() {
    if (waitingForFriendResponse) {
        tryToBuildList();
    } else {
        for (const auto& [text, shared] : racketeeringTimeTexts) {
            // A text may have gone together with its card, so the reference is tested before use.
            if (text)
                text->setText(
                    getTimeStringForRacketeeringDuration(shared.racketeering.startDate, shared.racketeering.duration));
        }
    }
    const bool joining = JoinRacketeeringRequest::GetInstance().isWaitingForResponse();
    if (joining != requestSendState) {
        requestSendState = joining;
        for (const engine::Ref<engine::Object>& card : object().children()) {
            // Children without a join button, such as the kept layout objects, are passed over.
            if (const auto join = card->find<engine::Button>("BottomPanel/JoinButton")) join->setInteractable(!joining);
        }
    }
}

// Sets the flag and sends the request; the cards are replaced later, when update finds the request
// done.
void FriendRacketeeringsController::onReloadButonClicked() {
    waitingForFriendResponse = true;
    GetFriendsRacketeering::GetInstance().requestFriendRacketeerings();
}

// Goes through the main panel so that the daily limit is checked and its callbacks are used, just
// as for an own offer.
void FriendRacketeeringsController::onJoinButtonClicked(const Racketeering& racketeering) {
    racketeeringPanelController->joinRacketeering(racketeering);
}

} // namespace game
