/*
 * Settles what a won fight brought, shows the matching panel and leads on to the next scene. On
 * start it works out one of four claims from the story flag and the chapter counter. The claim and
 * the scene id, kept in the panel, then decide whether a business is recorded and saved, how many
 * clan coins are paid, what is shown and where the button leads. Coins and business are handed
 * over as the panel opens, while tracking, quest reports and the prestige flags wait for the
 * player's tap.
 */
#include "game/fightmodes/results/TerritoryFightPanelController.h"

#include "game/clans/coins/ClanCoins.h"
#include "game/fight/FightManager.h"
#include "game/fightmodes/PlacePictures.h"
#include "game/fightmodes/battlemap/BattleMapPanelController.h"
#include "game/fightmodes/battlemap/Territory.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/AttributionStart.h"
#include "game/foundation/online/analytics/EventTrackingBase.h"
#include "game/foundation/saves/SecurePlayerPrefs.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/progression/prestige/Prestige.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/QuestReport.h"
#include "game/story/StoryQuestManager.h"
#include "game/story/StoryQuestPanelController.h"

namespace game {

using Claim = TerritoryFightPanelController::Claim;

namespace {

// One row holds what differs between the claims: the child panel to switch on, the key of its text
// and the clan coins it pays, with 0 for none.
struct ClaimKind {
    std::string_view panel;
    std::string_view textKey;
    int clanCoins;
};

/// In the order of `Claim`.
constexpr std::array<ClaimKind, 4> claimKinds{{
    {"PrestigeCasePanel", "1604", 1500},
    {"CityCasePanel", "1601", 10000},
    {"LocationCasePanel", "1602", 10000},
    {"TerritoryCasePanel", "1603", 0},
}};

// The enum's value is the row's index, so a new claim needs its row at the same place; `at` throws
// if there is none.
const ClaimKind& kindOf(Claim claim) {
    return claimKinds.at(static_cast<std::size_t>(claim));
}

void AddVezazPoints(int amount) {
    awardClanCoins(amount, engine::findObject("GUIOverlayCanvas"));
}

// A scene without a record counts as never prestiged and gives 1; a counter of 2 gives 3.
int nextPrestige(std::string_view sceneId) {
    const SceneInfo* record = GameManager::getSceneInfo(sceneId);
    return record ? record->PrestigeCounter + 1 : 1;
}

void trackUnlockedLocation(const std::string& sceneId, GameProgress progress) {
    AttributionStart::sendEvent("ProgressMap", "Location", sceneNameOf(sceneId));
    EventTrackingBase::startGameProgressEventRequest({progress, sceneId, nextPrestige(sceneId)});
}

} // namespace

ENGINE_COMPONENT(TerritoryFightPanelController);

// A chapter that wins no business is a plain territory. Otherwise the business with the first of
// the business letters stands for its whole city, and the others for themselves.
Claim TerritoryFightPanelController::claimOfChapter(int chapterCounter) {
    const auto territory = Territory::wonByChapter(chapterCounter);
    if (!territory) return Claim::Territory;
    return territory->letter == businessLetters.front() ? Claim::City : Claim::Business;
}

void TerritoryFightPanelController::start() {
    initTerritoryPanel();
    onTap(this, "CollectButton", &TerritoryFightPanelController::OnExitButtonClicked);
}

void TerritoryFightPanelController::initTerritoryPanel() {
    // The story has moved on to its next chapter by now.
    claim = StoryQuestPanelController::storyFight ? claimOfChapter(StoryQuestManager::chapterCounter) : Claim::Prestige;
    // The claim must be known first: a plain territory leads back to the active scene, the other
    // three to the scene that was fought for.
    sceneId = claim == Claim::Territory ? GameManager::getActiveSceneId() : FightManager::sceneId;
    // Cleared only after the claim has been read from it, so that the next fight does not inherit
    // it.
    StoryQuestPanelController::storyFight = false;
    BattleMapPanelController::prestigeFight = false;

    if (isUnlock()) {
        // The chapter is saved already, so the business must be the player's even if the game ends here.
        GameManager::getSceneInfo(sceneId, true);
        SaveLoadManager::Save(true);
    }
    if (kindOf(claim).clanCoins > 0) AddVezazPoints(kindOf(claim).clanCoins);
    show();
}

void TerritoryFightPanelController::show() const {
    engine::Object& panel = child(kindOf(claim).panel);
    panel.setActive(true);
    get<engine::Text>("ClaimText").setText(localize(kindOf(claim).textKey));
    // A plain territory's panel gets no picture or name.
    if (claim == Claim::Territory) return;

    const bool isCity = claim == Claim::City;
    panel.get<engine::Image>("LocationImage")
        .setSprite(isCity ? cityPicture(locationOf(sceneId)) : businessPicture(sceneId));
    panel.get<engine::Text>("Name/Text").setText(isCity ? cityName(locationOf(sceneId)) : businessName(sceneId));
}

void TerritoryFightPanelController::OnExitButtonClicked() {
    // A second tap during the scene change would send the reports again.
    if (SceneChangeManager::isSwitching()) return;

    if (claim == Claim::Territory) {
        closeTerritoryFightPanel();
    } else {
        onGoToLocationButtonClicked(isUnlock(), claim == Claim::Prestige);
    }
}

// Both steps come before the load, because the prestige flag has to be stored by the time the
// business's scene reads it.
void TerritoryFightPanelController::onGoToLocationButtonClicked(bool unlockedLocation, bool prestige) const {
    if (unlockedLocation) finishUnlock();
    if (prestige) goPrestige();
    SceneChangeManager::LoadScene(sceneNameOf(sceneId));
}

void TerritoryFightPanelController::closeTerritoryFightPanel() {
    SceneChangeManager::LoadScene(sceneNameOf(GameManager::getActiveSceneId()));
}

void TerritoryFightPanelController::finishUnlock() const {
    trackUnlockedLocation(sceneId, GameProgress::UnlockedLocation);
    PlayerProfileController::setNewLastUnlockedLocation(sceneId);
    QuestReport::businessUnlocked(sceneId);
}

void TerritoryFightPanelController::goPrestige() const {
    TutorialSettings::SetInt("PrestigeAvailable", 0);
    // The business starts afresh, one prestige higher, when its scene loads.
    SecurePlayerPrefs::SetInt("IncrementPrestige", 1);
    trackUnlockedLocation(sceneId, GameProgress::Prestige);
    // The counter has not risen yet, so a business at prestige 2 is reported as reaching 3.
    QuestReport::prestigeReached(sceneId, nextPrestige(sceneId));
}

} // namespace game
