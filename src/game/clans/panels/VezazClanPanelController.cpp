/*
 * Chooses between the lobby and the joined clan's panel from the membership held in
 * VezazController, and draws a clan's record for the screens derived from VezazInfoBase. The hub's
 * reload methods read that membership again, so it must be up to date before they are called. A
 * record travels from requestVezaz through its callback to setVezazInformation, which stores it,
 * fills the shared widgets and leaves the rest to the derived screen. If the player is no longer
 * on the member list, the membership is ended and the hub returns to the lobby.
 */
#include "game/clans/panels/VezazClanPanelController.h"

#include "engine/base/EnumNames.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/panels/JoinedClanPanels.h"
#include "game/clans/panels/NoClanPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/progression/milestones/MilestoneReminderController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/profile/Portraits.h"

#include <fmt/format.h>

#include <array>

namespace game {

ENGINE_COMPONENT(VezazClanPanelController);

void VezazClanPanelController::describe(engine::Binding<VezazClanPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(clanLogoSprites, vezazClanSettingsGO, vezazMemberSettingsGO, toManyMembersJoined, joinRefused,
                VezazFamilyPackageButton, _noClanPanelController, _joinedClanPanelController,
                _clanProfilePanelController);
    ENGINE_BIND(openVezazMembership, handleFeatureCheckedOut, initScene);
}

engine::Ref<VezazClanPanelController> VezazClanPanelController::find() {
    return engine::findComponent<VezazClanPanelController>("VezazClanPanel");
}

void VezazClanPanelController::start() {
    bossMoneyText = get<engine::Text>("TopNavBar/BossMoney/Text");
    joinedClanPanel = child("JoinedClanPanel");
    noClanPanel = child("NoClanPanel");
    initVezaz();
    handleFeatureCheckedOut();
    VezazFamilyPackageButton->setActive(ShopItemsManager::vezazClubIndex == 1);
}

void VezazClanPanelController::update() {
    bossMoneyText->setText(std::to_string(GameManager::getBossMoney()));
}

void VezazClanPanelController::handleFeatureCheckedOut() {
    MilestoneReminderController::currentlyDisplayingFeatureToCheckOut = false;
    MilestoneReminderController::clanCheckedOut = true;
}

// Exactly one of the two panels ends up active, chosen from VezazController alone. Both must have
// been found by then, which is why start looks them up first.
void VezazClanPanelController::initVezaz() {
    const bool isMember = VezazController::isPlayerVezazMember();
    joinedClanPanel->setActive(isMember);
    noClanPanel->setActive(!isMember);
}

void VezazClanPanelController::onJoiningVezaz() {
    initVezaz();
    _clanProfilePanelController->closeVezazClanPanel();
    _joinedClanPanelController->loadJoinedVezaz();
}

void VezazClanPanelController::openTooManyMembersJoinedPanel() {
    toManyMembersJoined->setActive(true);
}

void VezazClanPanelController::openJoinRefusedPanel(JoinRefusal refusal) {
    showJoinRefusal(*joinRefused, refusal);
}

// The old rows go before the clan is loaded again, so that a member who was removed or changed
// does not stay in the list beside the new rows.
void VezazClanPanelController::reloadJoined() {
    _joinedClanPanelController->destroyAllVezazMemberObjects();
    _joinedClanPanelController->loadJoinedVezaz();
    _joinedClanPanelController->OnClanLobbyButtonClicked();
}

void VezazClanPanelController::reloadJoinedVezazClanPanelAfterKickingPlayer() {
    vezazMemberSettingsGO->setActive(false);
    reloadJoined();
}

void VezazClanPanelController::reloadJoinedVezazClanPanelAfterUpdating() {
    vezazClanSettingsGO->setActive(false);
    reloadJoined();
}

void VezazClanPanelController::reloadAfterUpdatingClanMember() {
    vezazMemberSettingsGO->setActive(false);
    reloadJoined();
}

void VezazClanPanelController::reloadPanelAfterLeavingClan() {
    vezazClanSettingsGO->setActive(false);
    initVezaz();
    _noClanPanelController->resetNoClanPanel();
}

void VezazClanPanelController::reloadVezazClanSceneAfterGettingKicked() {
    initVezaz();
    _noClanPanelController->resetNoClanPanel();
}

void VezazClanPanelController::openVezazMembership() {
    // The scene is added on top of the current one, so a quick second tap let through would stack
    // another copy.
    if (!DoubleClickSuppressor::suppress()) SceneChangeManager::LoadSceneAdditive("FamilyMembership");
}

// The index comes with a clan's record and may lie outside the list: with 12 sprites, both -1 and
// 12 give sprite 0. The list must hold at least one sprite, or at throws.
const engine::Sprite& VezazClanPanelController::logo(int logoIndex) const {
    const bool known = logoIndex >= 0 && logoIndex < logoCount();
    return clanLogoSprites.at(known ? static_cast<std::size_t>(logoIndex) : 0);
}

ClanPanel VezazClanPanelController::asRequester() {
    return {object(), object()};
}

ENGINE_COMPONENT(VezazInfoBase);

void VezazInfoBase::describe(engine::Binding<VezazInfoBase>& bind) {
    ENGINE_BIND(clanLevelText, clanMemberText, clanIDText, clanCoinsText, clanNotificationText, clanLogoImage, clanName,
                clanExperiencePointsText, clanExperiencePointsLoadingBar, _vezazClanPanelController);
}

void VezazInfoBase::initScriptComponents() {
    _vezazClanPanelController = VezazClanPanelController::find();
}

void VezazInfoBase::requestVezaz(int vezazId) {
    GetVezazInfoRequest::GetInstance().getVezazInfos(
        vezazId, {object(), nullptr}, [this](const VezazFamily& family) { setVezazInformation(family); });
}

void VezazInfoBase::setVezazInformation(const VezazFamily& vezazFamily) {
    VezazController::setVezazFamily(vezazFamily);
    const int level = vezazFamily.getLevel();
    clanLevelText->setText(levelText(level));
    clanMemberText->setText(
        fmt::format("{}/{}", vezazFamily.vezazMembers.size(), VezazFamily::getMaximumAmountOfMemebers(level)));
    clanIDText->setText(fmt::format("ID:{}", vezazFamily.id));
    clanNotificationText->setText(vezazFamily.vezazDescription);
    clanLogoImage->setSprite(getVezazClanPanelController().logo(vezazFamily.logoIndex));
    clanName->setText(vezazFamily.vezazName);
    // Only this text is optional; a derived screen may leave it unset, while the other widgets are
    // used unchecked.
    if (clanCoinsText) clanCoinsText->setText(std::to_string(vezazFamily.valuePoints));
    clanExperiencePointsText->setText(vezazFamily.getProgressInLevelString());
    clanExperiencePointsLoadingBar->setFillAmount(vezazFamily.getProgressInLevel());
    loadBossPlayerProfile(vezazFamily);
    // Runs before the member list and the role state, so that they follow the player's renewed
    // record. A removal noticed here does not end the method: the two calls below still run and
    // must cope with a player who is no longer a member.
    if (VezazController::isPlayerVezazMember()) refreshPlayerVezazMember(vezazFamily.vezazMembers);
    loadVezazMembers(vezazFamily);
    setActivationStateForUserRole();
}

void VezazInfoBase::refreshPlayerVezazMember(const std::vector<VezazMember>& allVezazMembers) {
    if (!VezazController::followOwnRecord(allVezazMembers)) onPlayerGotKicked();
}

// Membership ends before the hub is told, because the hub picks its panel from it. When it has
// ended already, the lobby is merely shown and reset again.
void VezazInfoBase::onPlayerGotKicked() {
    if (VezazController::isPlayerVezazMember()) VezazController::quitVezaz();
    getVezazClanPanelController().reloadVezazClanSceneAfterGettingKicked();
}

std::string levelText(int level) {
    return localize("level") + " " + std::to_string(level);
}

engine::Sprite portraitOf(const VezazMember& member) {
    return engine::Sprite(Portraits::portrait(member.playerProfile.playerProfileDisplay.pictureIndex));
}

std::string roleName(VezazMember::Role role) {
    return engine::enumName(role);
}

// The enum value is the index into keys, so both must keep the same order: value 1 gives
// ClanTakesInvitedOnly. A refusal added without a key makes at throw.
void showJoinRefusal(engine::Object& notice, JoinRefusal refusal) {
    constexpr std::array keys{"ClanIsFull", "ClanTakesInvitedOnly", "ClanTakesNobody"};
    notice.get<engine::Text>("Text").setText(localize(keys.at(static_cast<std::size_t>(refusal))));
    notice.setActive(true);
}

} // namespace game
