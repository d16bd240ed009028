/*
 * Runs the panels around a clan: the player's own clan with its tabs, the profile and member list
 * of a clan being looked at, the settings of one member, and the settings of the clan. The two
 * clan views ask through requestVezaz, then poll GetVezazInfoRequest in update() to swap the
 * refresh icon for the content; the clan reaches their overridden load methods through the base
 * class. Joining, kicking, role changes, edits and leaving go out as requests whose callbacks call
 * back into the VezazClanPanelController hub. VezazController holds the player's clan, member id
 * and role.
 */
#include "game/clans/panels/JoinedClanPanels.h"

#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "game/clans/model/VezazController.h"
#include "game/clans/panels/NoClanPanelController.h"
#include "game/clans/panels/VezazShopPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/account/UserController.h"
#include "game/ui/settings/Links.h"
#include "platform/desktop/Desktop.h"
#include "wire/ClanRules.h"
#include "wire/Names.h"
#include "wire/Protocol.h"

#include <fmt/format.h>

namespace game {

namespace {

using Role = VezazMember::Role;

// Ends in a slash, so the paths below are appended to it directly.
constexpr std::string_view informationPath = "ClanLobbyPanel/Viewport/Content/ClanInformation/";

/// Name, role, contribution and the VIP mark.
void fillMemberRow(engine::Object& row, const VezazMember& member, const std::string& contribution) {
    const PlayerProfileDisplay& display = member.playerProfile.playerProfileDisplay;
    row.get<engine::Text>("MemberNameText").setText(display.name);
    row.get<engine::Text>("MemberRankText").setText(roleName(member.userRole));
    row.get<engine::Text>("ContributionText").setText(contribution);
    row.child("VIPImage").setActive(display.isVip());
    row.get<engine::Image>("ClanProfile/ProfilePicture").setSprite(portraitOf(member));
}

/// The clan's invitation, as a link that the invited player's game reads. A clan by invitation only asks for the proof
/// that the member it names made it.
std::string invitationText(const VezazFamily& clan) {
    // The parameters start with an ampersand, so the store link has to bring its own query part.
    // The member limit is worked out from the clan's level at the moment of sharing.
    return fmt::format("{}&vezaz_invite_id={}&max_members={}&requestor_userid={}&invite_proof={}",
                       links::storePage.get(), clan.id, VezazFamily::getMaximumAmountOfMemebers(clan.getLevel()),
                       UserController::GetUserId(), wire::invitationProof(UserController::GetSecret(), clan.id));
}

} // namespace

ENGINE_COMPONENT(JoinedClanPanelController);

void JoinedClanPanelController::describe(engine::Binding<JoinedClanPanelController>& bind) {
    bind.inherit<VezazInfoBase>();
    ENGINE_BIND(memberRow, clanMemberSettings, clanSettingsPanelGO, vezazCoinsText, clanCoinInfoPanel);
    ENGINE_BIND(loadJoinedVezaz, OnClanLobbyButtonClicked, OnMyClanButtonClicked, OnClanRankingButtonClicked,
                OnClanStoreButtonClicked, OnSecretChestButtonClicked, onSettingsButtonClicked, onInfoButtonClicked);
}

// The widgets are looked up first, because the two calls at the end use them: loading switches the
// refresh icon, and the role decides whether the invite button shows.
void JoinedClanPanelController::onCreate() {
    initComponents();
    onTap(this, "TabsPanel/ClanLobbyButton", &JoinedClanPanelController::OnClanLobbyButtonClicked);
    onTap(this, "TabsPanel/MyClanButton", &JoinedClanPanelController::OnMyClanButtonClicked);
    onTap(this, "TabsPanel/ClanRankingButton", &JoinedClanPanelController::OnClanRankingButtonClicked);
    onTap(this, "TabsPanel/ReloadButton", &JoinedClanPanelController::loadJoinedVezaz);
    onTap(this, "ClanLobbyPanel/Buttons/ClanStoreButton", &JoinedClanPanelController::OnClanStoreButtonClicked);
    onTap(this, "ClanLobbyPanel/Buttons/SecretChestButton", &JoinedClanPanelController::OnSecretChestButtonClicked);
    onTap(this, "MyClanPanel/SettingsButton", &JoinedClanPanelController::onSettingsButtonClicked);
    onTap(this, std::string(informationPath) + "ClanCoinsPanel/InfoButton",
          &JoinedClanPanelController::onInfoButtonClicked);
    onTap(this, "InviteFriendsButton", [] {
        // The family is read at the tap and not when the handler is bound, because it may not have
        // arrived by then. Without one the tap does nothing.
        if (VezazController::getVezazFamily())
            platform::desktop().share(invitationText(*VezazController::getVezazFamily()));
    });
    loadJoinedVezaz();
    setActivationStateForUserRole();
}

// Called from onCreate and also from loadJoinedVezaz and destroyAllVezazMemberObjects, so these
// work whichever comes first. The base's own set-up runs on each call; the flag guards the lookups
// below it.
void JoinedClanPanelController::initComponents() {
    initScriptComponents();
    if (componentsAreInitialized) return;
    const auto text = [this](std::string_view path) {
        return find<engine::Text>(std::string(informationPath) + std::string(path));
    };
    clanLevelText = text("LevelPanel/LevelText");
    clanMemberText = text("MemberPanel/MemberText");
    clanIDText = text("IdPanel/IDText");
    clanCoinsText = text("ClanCoinsPanel/ClanCoinText");
    clanExperiencePointsText = text("LoadingBarPanel/LevelbarText");
    clanExperiencePointsLoadingBar = get<engine::Image>(std::string(informationPath) + "LoadingBarPanel/BoostBar");
    clanNotificationText = text("InformationBoxPanel/ClanNotificationText");
    clanLogoImage = get<engine::Image>(std::string(informationPath) + "ClanLogo/ProfileImage");
    clanName = get<engine::Text>("BannerPanel/BannerText");
    // The shop and the chest are siblings of this panel, so they are found through the parent.
    ClanStorePanel = object().parent()->child("ClanShop");
    SecretChestPanel = object().parent()->child("SecretChestPanel");
    clanMemberScrollViewContent = child("MyClanPanel/MemberScrollView/Viewport/Content");
    inviteFriendsButton = child("InviteFriendsButton");
    reloadObject = child("RefreshIcon");
    componentsAreInitialized = true;
}

// Starts a reload: shows the refresh icon, hides the lobby and sets waitingForRequest, which makes
// update() watch the request until it is done.
void JoinedClanPanelController::loadJoinedVezaz() {
    initComponents();
    reloadObject->setActive(true);
    child("ClanLobbyPanel").setActive(false);
    waitingForRequest = true;
    requestVezaz(VezazController::getVezazId());
}

void JoinedClanPanelController::update() {
    const std::optional<VezazFamily>& shown = VezazController::getVezazFamily();
    // Set on each update, before the early return, so a change of valuePoints in the controller
    // shows without a reload. A dash stands for no clan.
    vezazCoinsText->setText(shown ? std::to_string(shown->valuePoints) : "-");
    if (!waitingForRequest) return;
    // The done state belongs to the shared request object, which the profile panel polls too.
    // Clearing waitingForRequest afterwards matters: otherwise each update would switch the lobby
    // on again while the player is on another tab.
    const bool done = GetVezazInfoRequest::GetInstance().isRequestDone();
    reloadObject->setActive(!done);
    if (done) {
        child("ClanLobbyPanel").setActive(true);
        waitingForRequest = false;
    }
}

// The comparison is by text, not by pointer, since tab is a string_view. A name outside this list
// would hide all three tabs.
void JoinedClanPanelController::showTab(std::string_view tab) {
    for (const char* name : {"ClanLobbyPanel", "MyClanPanel", "ClanRankingPanel"})
        child(name).setActive(name == tab);
}

void JoinedClanPanelController::destroyAllVezazMemberObjects() {
    // clanMemberScrollViewContent is unset until this has run.
    initComponents();
    for (const engine::Ref<engine::Object>& row : clanMemberScrollViewContent->children())
        row->destroy();
}

// Rebuilds the member list from scratch, so repeated loads don't show the same member twice, and
// then goes back to the lobby tab, whichever tab was open.
void JoinedClanPanelController::loadVezazMembers(const VezazFamily& vezazFamily) {
    destroyAllVezazMemberObjects();
    for (const VezazMember& member : vezazFamily.vezazMembers)
        fillVezazMemberInfos(memberRow.instantiate(clanMemberScrollViewContent), member, vezazFamily.experiencePoints);
    OnClanLobbyButtonClicked();
}

// The contribution is shown against the clan's total: 120 points in a clan with 4500 read as
// 120/4500. The tap handler keeps its own copy of the member, since the reference need not outlive
// this call; the settings therefore show the member as of the last load.
void JoinedClanPanelController::fillVezazMemberInfos(engine::Object& row, const VezazMember& vezazMember,
                                                     int totalVezazPoints) {
    fillMemberRow(row, vezazMember, fmt::format("{}/{}", vezazMember.pointsEarnedForFamily, totalVezazPoints));
    engine::Object& settings = row.child("MemberSettingsButton");
    settings.setActive(isPlayerAllowedToChangeRoles(vezazMember.id));
    onTap(this, settings.get<engine::Button>(),
          [this, vezazMember, totalVezazPoints] { openClanMemberSettings(vezazMember, totalVezazPoints); });
}

// The role is read only when the player's own record is there. A boss gets no settings button on
// their own row, so they can't change their own role or kick themselves from this list.
bool JoinedClanPanelController::isPlayerAllowedToChangeRoles(int memberId) const {
    return VezazController::hasOwnMemberRecord() && VezazController::getVezazRole() == Role::BOSS &&
           memberId != VezazController::getMemberId();
}

// Without an own member record the button stays hidden. The rule takes the role as a plain number,
// so the values of Role must agree with those that wire::clans uses.
void JoinedClanPanelController::setActivationStateForUserRole() {
    const bool mayInvite = VezazController::hasOwnMemberRecord() &&
                           wire::clans::mayInvite(static_cast<int>(VezazController::getVezazRole()));
    inviteFriendsButton->setActive(mayInvite);
}

void JoinedClanPanelController::openClanMemberSettings(const VezazMember& vezazMember, int totalVezazPoints) {
    clanMemberSettings->get<SettingsVezazMember>().initMemberSettings(vezazMember, totalVezazPoints);
}

void JoinedClanPanelController::OnClanStoreButtonClicked() {
    // Each tap asks for the rewards anew, before the panel appears.
    auto& shop = ClanStorePanel->get<VezazShopPanelController>();
    shop.startRequestingRewards();
    shop.InitPanelComponents();
    ClanStorePanel->setActive(true);
}

void JoinedClanPanelController::onSettingsButtonClicked() {
    // The settings are filled from the loaded clan, so there is nothing to open before one has
    // arrived.
    if (!VezazController::getVezazFamily()) return;
    clanSettingsPanelGO->get<ClanSettingsPlanelController>().openClanSettingsPanel(*VezazController::getVezazFamily());
    clanSettingsPanelGO->setActive(true);
}

ENGINE_COMPONENT(ClanProfilePanelController);

void ClanProfilePanelController::describe(engine::Binding<ClanProfilePanelController>& bind) {
    bind.inherit<VezazInfoBase>();
    ENGINE_BIND(clanMemberPanelGO, onJoinClanButtonClicked, onViewMembersButtonClicked, closeVezazClanPanel);
}

// Points the inherited text and image fields at this panel's own widgets. Both clan views fill the
// same fields of the base class, but their widgets lie at different paths.
void ClanProfilePanelController::onCreate() {
    initScriptComponents();
    const std::string top = "Content/Content/ClanInformationTop/";
    clanLevelText = get<engine::Text>(top + "LevelPanel/LevelText");
    clanMemberText = get<engine::Text>(top + "MemberPanel/MemberText");
    clanIDText = get<engine::Text>(top + "IdPanel/IDText");
    clanNotificationText = get<engine::Text>(top + "InformationBoxPanel/ClanNotificationText");
    clanLogoImage = get<engine::Image>(top + "ClanLogo/ProfileImage");
    clanExperiencePointsText = get<engine::Text>(top + "LoadingBarPanel/LevelbarText");
    clanExperiencePointsLoadingBar = get<engine::Image>(top + "LoadingBarPanel/BoostBar");
    clanName = get<engine::Text>("Content/Header");
    onTap(this, "Content/Content/BottomButtonsPanel/JoinButton", &ClanProfilePanelController::onJoinClanButtonClicked);
    onTap(this, "Content/Content/BottomButtonsPanel/ViewMembersButton",
          &ClanProfilePanelController::onViewMembersButtonClicked);
}

// NoClanPanelController calls this before it activates the panel, so the script components are set
// up here as well as in onCreate. The wait flag then makes update() hide the content until the
// request is done, so that the clan shown before isn't taken for the new one.
void ClanProfilePanelController::showVezaz(int vezazId) {
    initScriptComponents();
    requestVezaz(vezazId);
    activateWaitingForResponse();
}

void ClanProfilePanelController::update() {
    if (!waitingForResponse) return;
    const bool done = GetVezazInfoRequest::GetInstance().isRequestDone();
    child("Content/RefreshIcon").setActive(!done);
    child("Content/Content").setActive(done);
    if (done) waitingForResponse = false;
}

void ClanProfilePanelController::loadBossPlayerProfile(const VezazFamily& vezazFamily) {
    // Kept for the join and member buttons, which do nothing until a clan has been stored.
    _vezazFamily = vezazFamily;
    const std::string bottom = "Content/Content/ClanInformationBottom/";
    // Joining needs both: a public clan and a free place. A public clan that is full hides the
    // button, and so does a clan by invitation that still has room.
    child("Content/Content/BottomButtonsPanel/JoinButton")
        .setActive(vezazFamily.type == VezazFamily::VezazType::PUBLIC && vezazFamily.hasVezazEnoughPlacesLeft());
    const auto boss = std::ranges::find_if(vezazFamily.vezazMembers, &VezazMember::isVezazMemberBoss);
    // A clan without a boss is logged, and the type below is still filled in.
    if (boss == vezazFamily.vezazMembers.end()) {
        VexLogger::Error("getVezazBoss failed, didnt found member with boss role");
    } else {
        get<engine::Text>(bottom + "BossInfoPanel/NameText").setText(boss->playerProfile.playerProfileDisplay.name);
        get<engine::Image>(bottom + "BossInfoPanel/ClanLogo/ProfileImage").setSprite(portraitOf(*boss));
    }
    get<engine::Text>(bottom + "AutoJoinPanel/OnOffText")
        .setText(NoClanPanelController::localizeVezazType(vezazFamily.type));
}

void ClanProfilePanelController::onJoinClanButtonClicked() {
    if (!_vezazFamily) return;
    VezazClanPanelController& hub = getVezazClanPanelController();
    // The member limit that goes along follows from the level of the clan as shown. The refusal
    // callback keeps its own copy of the id, because the stored clan may have been replaced by the
    // time the answer comes.
    JoinVezazRequestController::GetInstance().joinVezazRequest(
        _vezazFamily->id, Role::STANDARD, VezazFamily::getMaximumAmountOfMemebers(_vezazFamily->getLevel()),
        hub.asRequester(),
        {.onJoiningVezaz = [&hub] { hub.onJoiningVezaz(); },
         .openTooManyMembersJoinedPanel = [&hub] { hub.openTooManyMembersJoinedPanel(); },
         // The clan has changed its type since it was shown, so it is read again.
         .openJoinRefusedPanel =
             [this, &hub, vezazId = _vezazFamily->id](JoinRefusal refusal) {
                 hub.openJoinRefusedPanel(refusal);
                 showVezaz(vezazId);
             }});
}

void ClanProfilePanelController::onViewMembersButtonClicked() {
    if (!_vezazFamily) return;
    // The list is filled before it is shown, so the members of a clan viewed earlier don't flash
    // up.
    clanMemberPanelGO->get<ClanMemberPanelController>().InitPanel(*_vezazFamily);
    clanMemberPanelGO->setActive(true);
}

void ClanProfilePanelController::closeVezazClanPanel() {
    object().setActive(false);
    getVezazClanPanelController().initVezaz();
}

ENGINE_COMPONENT(ClanMemberPanelController);

void ClanMemberPanelController::describe(engine::Binding<ClanMemberPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(memberRow);
}

// The panel is reused for different clans, so the rows of the last one go first. The viewer sees
// each member's points without the clan's total and gets no settings button, since nothing can be
// changed from here.
void ClanMemberPanelController::InitPanel(const VezazFamily& vezazFamily) {
    engine::Object& rows = child("Content/RankingScrollView/Viewport/Content");
    for (const engine::Ref<engine::Object>& row : rows.children())
        row->destroy();
    for (const VezazMember& member : vezazFamily.vezazMembers) {
        engine::Object& row = memberRow.instantiate(rows);
        fillMemberRow(row, member, std::to_string(member.pointsEarnedForFamily));
        row.child("MemberSettingsButton").setActive(false);
    }
}

ENGINE_COMPONENT(SettingsVezazMember);

void SettingsVezazMember::describe(engine::Binding<SettingsVezazMember>& bind) {
    bind.inherit<PanelControllerBase>();
}

// Runs again for each member whose settings are opened, on the same widgets, so what it binds must
// replace what the last member left behind.
void SettingsVezazMember::initMemberSettings(const VezazMember& vezazMember, int totalVezazPoints) {
    vezazOptionDropDown = get<engine::Dropdown>("MemberRoleDropDown");
    InitDropDown(vezazMember.userRole);
    const PlayerProfileDisplay& display = vezazMember.playerProfile.playerProfileDisplay;
    get<engine::Text>("Content/MemberNameText").setText(display.name);
    get<engine::Text>("Content/MemberRankText").setText(roleName(vezazMember.userRole));
    get<engine::Image>("Content/ClanProfile/ProfilePicture").setSprite(portraitOf(vezazMember));
    get<engine::Text>("Content/ContributionNumberText")
        .setText(fmt::format("{}/{}", vezazMember.pointsEarnedForFamily, totalVezazPoints));
    // Both handlers have the same signature, so one loop can bind them, with the action held as a
    // pointer to a member function.
    for (const auto& [path, action] : {std::pair{"KickMemberButton", &SettingsVezazMember::onKickPlayerButtonClicked},
                                       std::pair{"SaveButton", &SettingsVezazMember::onSaveChangesButtonClicked}}) {
        engine::Button& button = get<engine::Button>(path);
        // Without this, the handlers of members opened earlier would still be attached, and one
        // tap on the kick button would send a request for them as well.
        button.onClick.removeAll();
        // The member is captured by value, because the tap comes after this call has returned.
        onTap(this, button, [this, action, vezazMember] { (this->*action)(vezazMember); });
    }
    object().setActive(true);
}

// The options and the change handler are set up once; a second round would add the handler again.
// A position in the list is cast straight to Role, so the words must stay in the order of the
// enum's values.
void SettingsVezazMember::InitDropDown(Role currentMemberRole) {
    if (!dropDownFilled) {
        vezazOptionDropDown->setOptions({"BOSS", "UNDER_BOSS", "INVITER", "STANDARD", "QUITTED"});
        vezazOptionDropDown->onValueChanged.add(this, &SettingsVezazMember::DropdownItemSelected);
        dropDownFilled = true;
    }
    currentlySelectedMemberRole = static_cast<Role>(vezazOptionDropDown->value());
    vezazOptionDropDown->setValue(static_cast<int>(currentMemberRole));
    // Stored directly as well, so that saving without touching the list sends the member's present
    // role, whether or not setValue reports a change.
    currentlySelectedMemberRole = currentMemberRole;
}

void SettingsVezazMember::DropdownItemSelected(int value) {
    currentlySelectedMemberRole = static_cast<Role>(value);
}

// The flag true marks the removal of another member; onConfirmLeaveButton sends the same request
// with false for the player's own exit. The hub is used as soon as it is found, so it must be in
// the scene while these buttons can be tapped.
void SettingsVezazMember::onKickPlayerButtonClicked(const VezazMember& vezazMember) {
    VezazClanPanelController& hub = *VezazClanPanelController::find();
    QuitVezazRequest::GetInstance().quitVezazRequest(
        VezazController::getVezazId(), vezazMember.id, vezazMember.userRole, true, hub.asRequester(),
        {.reload = [&hub] { hub.reloadJoinedVezazClanPanelAfterKickingPlayer(); }});
}

void SettingsVezazMember::onSaveChangesButtonClicked(const VezazMember& vezazMember) {
    VezazClanPanelController& hub = *VezazClanPanelController::find();
    // The new role comes from currentlySelectedMemberRole; the copy of the member still holds the
    // role from when the settings were opened. The request goes out even if the two are equal.
    RoleUpdateVezazMemberRequest::GetInstance().updateVezazMemberRequest(
        vezazMember.id, currentlySelectedMemberRole, hub.asRequester(),
        [&hub] { hub.reloadAfterUpdatingClanMember(); });
}

ENGINE_COMPONENT(ClanSettingsPlanelController);

void ClanSettingsPlanelController::describe(engine::Binding<ClanSettingsPlanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(logoPanel, clanNameAlreadyExistsPanel, toLongInputsPanel, toShortInputPanel, refusedPanel);
}

void ClanSettingsPlanelController::initPanel() {
    // Later openings skip the set-up, since binding again would make one tap or one change run its
    // handler twice.
    if (isPanelInitialized) return;
    clanNameInputField = get<engine::InputField>("Content/ClanNameInput");
    clanDescriptionInputField = get<engine::InputField>("Content/ClanDescriptionText");
    vezazOptionDropDown = get<engine::Dropdown>("Content/VezazOptionDropDown");
    vezazOptionDropDown->setOptions(NoClanPanelController::localizedVezazTypes());
    vezazOptionDropDown->onValueChanged.add(this, &ClanSettingsPlanelController::DropdownItemSelected);
    onTap(this, "Content/Buttons/ChangeSettingsButton", &ClanSettingsPlanelController::OnSaveButtonClicked);
    onTap(this, "Content/Buttons/LeaveClanButton", &ClanSettingsPlanelController::OnLeaveButtonClicked);
    onTap(this, "ConfirmLeavePanel/Content/Button", &ClanSettingsPlanelController::onConfirmLeaveButton);
    onTap(this, "Content/ClanLogo/ProfileImage", &ClanSettingsPlanelController::openSelectLogoPanel);
    isPanelInitialized = true;
}

// Relies on localizedVezazTypes listing the words in the order of the enum's values, counted from
// 0.
void ClanSettingsPlanelController::DropdownItemSelected(int value) {
    _vezazType = static_cast<VezazFamily::VezazType>(value);
}

// The panel opens for other members too, but the fields, the logo and the save button work for the
// boss alone. initPanel has to come before the fields are touched, as it looks them up. The copy
// in vezazFamily is the base that OnSaveButtonClicked edits later.
void ClanSettingsPlanelController::openClanSettingsPanel(const VezazFamily& family) {
    vezazFamily = family;
    initPanel();
    const bool isBoss = VezazController::getVezazRole() == Role::BOSS;
    child("Content/Buttons/ChangeSettingsButton").setActive(isBoss);
    clanNameInputField->setInteractable(isBoss);
    clanDescriptionInputField->setInteractable(isBoss);
    vezazOptionDropDown->setInteractable(isBoss);
    get<engine::Button>("Content/ClanLogo/ProfileImage").setInteractable(isBoss);

    clanNameInputField->setText(family.vezazName);
    get<engine::Text>("Content/AutoJoinText").setText(NoClanPanelController::localizeVezazType(family.type));
    vezazOptionDropDown->setValue(static_cast<int>(family.type));
    // Set here too, so that the type is right even if setValue doesn't call the handler. Otherwise
    // a type picked at an earlier opening and never saved could count as the present choice.
    _vezazType = family.type;
    clanDescriptionInputField->setText(family.vezazDescription);
    SetLogoImage(family.logoIndex);
}

// Holds a choice that isn't saved yet: the logo picker calls this for a tapped logo, and
// OnSaveButtonClicked sends the last one.
void ClanSettingsPlanelController::SetLogoImage(int index) {
    selectedLogoIndex = index;
    get<engine::Image>("Content/ClanLogo/ProfileImage").setSprite(VezazClanPanelController::find()->logo(index));
}

void ClanSettingsPlanelController::openSelectLogoPanel() {
    // The picker starts at the clan's stored logo and hands the choice back through SetLogoImage.
    logoPanel->get<SelectLogoPanelController>().openSelectLogoPanel(vezazFamily.logoIndex);
    logoPanel->setActive(true);
}

// Compares the form with the clan as the controller holds it now, not with the copy taken on
// opening. The description gets the same line-break treatment as on saving, or a text that differs
// in its breaks alone would count as an edit. With no clan loaded the answer is false, so the form
// counts as changed.
bool ClanSettingsPlanelController::noChangesWereMade() const {
    const std::optional<VezazFamily>& shown = VezazController::getVezazFamily();
    return shown && shown->vezazName == clanNameInputField->text() && shown->logoIndex == selectedLogoIndex &&
           shown->vezazDescription == wire::names::withPlainLineBreaks(clanDescriptionInputField->text()) &&
           shown->type == _vezazType;
}

void ClanSettingsPlanelController::OnSaveButtonClicked() {
    using wire::names::Verdict;
    const std::string& name = clanNameInputField->text();
    const std::string description = wire::names::withPlainLineBreaks(clanDescriptionInputField->text());
    // By the server's own rule, as on the founding form.
    const Verdict nameVerdict = wire::names::judge(name, wire::names::familyNameWhenEdited);
    const Verdict descriptionVerdict = wire::names::judge(description, wire::names::familyTextWhenEdited);
    // Length comes first: a name that is too long beside an unfit description brings up the length
    // panel. After either complaint the settings stay open with the input kept, and nothing is
    // sent.
    if (nameVerdict == Verdict::TooLong || descriptionVerdict == Verdict::TooLong) {
        toLongInputsPanel->setActive(true);
        return;
    }
    if (nameVerdict == Verdict::Unfit || descriptionVerdict == Verdict::Unfit) {
        toShortInputPanel->setActive(true);
        return;
    }
    // An unchanged form simply closes, which saves a request.
    if (noChangesWereMade()) {
        closePanel();
        return;
    }
    // Starting from the stored copy keeps the id and the other fields that the form doesn't edit.
    VezazFamily edited = vezazFamily;
    edited.vezazName = name;
    edited.logoIndex = selectedLogoIndex;
    edited.vezazDescription = description;
    edited.type = _vezazType;
    VezazClanPanelController& hub = *VezazClanPanelController::find();
    UpdateVezazRequest::GetInstance().updateVezazRequest(
        edited, {object(), hub.object().parent()},
        {.reloadJoinedVezazClanPanelAfterUpdating = [&hub] { hub.reloadJoinedVezazClanPanelAfterUpdating(); },
         .openClanNameAlreadyExistsPanel = [this] { openClanNameAlreadyExistsPanel(); },
         .openRefusedPanel = [this] { refusedPanel->setActive(true); }});
    closePanel();
}

void ClanSettingsPlanelController::onConfirmLeaveButton() {
    child("ConfirmLeavePanel").setActive(false);
    VezazClanPanelController& hub = *VezazClanPanelController::find();
    // Here the id and the role are the player's own, read at the moment of confirming. Of the two
    // outcomes, one lets the hub reload and the other opens SuccessorPanel inside these settings,
    // which is why this method doesn't close them.
    QuitVezazRequest::GetInstance().quitVezazRequest(
        VezazController::getVezazId(), VezazController::getMemberId(), VezazController::getVezazRole(), false,
        {object(), hub.object()},
        {.reload = [&hub] { hub.reloadPanelAfterLeavingClan(); },
         .openNotEnoughAdminsPanel = [this] { openNotEnoughAdminsPanel(); }});
}

} // namespace game
