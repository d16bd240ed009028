#pragma once

#include "engine/scenefile/FieldValue.h"
#include "game/clans/panels/VezazClanPanelController.h"

namespace engine {
class Dropdown;
class InputField;
} // namespace engine

namespace game {

/// A member's clan: its record and announcement, its members, and the ways to the shop and the settings.
class JoinedClanPanelController : public VezazInfoBase {
public:
    static void describe(engine::Binding<JoinedClanPanelController>& bind);

    void loadJoinedVezaz();
    void destroyAllVezazMemberObjects();
    bool isPlayerAllowedToChangeRoles(int memberId) const;
    void openClanMemberSettings(const VezazMember& vezazMember, int totalVezazPoints);
    void OnClanLobbyButtonClicked() { showTab("ClanLobbyPanel"); }
    void OnMyClanButtonClicked() { showTab("MyClanPanel"); }
    void OnClanRankingButtonClicked() { showTab("ClanRankingPanel"); }
    void OnClanStoreButtonClicked();
    void OnSecretChestButtonClicked() { SecretChestPanel->setActive(true); }
    void onSettingsButtonClicked();
    void onInfoButtonClicked() { clanCoinInfoPanel->setActive(true); }

private:
    void onCreate() override;
    void update() override;
    void loadBossPlayerProfile(const VezazFamily& /*vezazFamily*/) override {}
    void loadVezazMembers(const VezazFamily& vezazFamily) override;
    void setActivationStateForUserRole() override;

    void initComponents();
    void showTab(std::string_view tab);
    void fillVezazMemberInfos(engine::Object& row, const VezazMember& vezazMember, int totalVezazPoints);

    engine::TemplateRef memberRow;
    engine::Ref<engine::Object> clanMemberSettings;
    engine::Ref<engine::Object> clanSettingsPanelGO;
    engine::Ref<engine::Text> vezazCoinsText;
    engine::Ref<engine::Object> clanCoinInfoPanel;
    engine::Ref<engine::Object> ClanStorePanel;
    engine::Ref<engine::Object> SecretChestPanel;
    engine::Ref<engine::Object> clanMemberScrollViewContent;
    engine::Ref<engine::Object> inviteFriendsButton;
    engine::Ref<engine::Object> reloadObject;
    bool componentsAreInitialized = false;
    bool waitingForRequest = false;
};

/// The profile of a clan that a player without one tapped in the lobby; public clans with room can be joined here.
class ClanProfilePanelController : public VezazInfoBase {
public:
    static void describe(engine::Binding<ClanProfilePanelController>& bind);

    /// Asks for that clan and shows it once it has come.
    void showVezaz(int vezazId);
    void activateWaitingForResponse() { waitingForResponse = true; }
    void onJoinClanButtonClicked();
    void onViewMembersButtonClicked();
    void closeVezazClanPanel();

private:
    void onCreate() override;
    void update() override;
    void loadBossPlayerProfile(const VezazFamily& vezazFamily) override;
    void loadVezazMembers(const VezazFamily& /*vezazFamily*/) override {}
    void setActivationStateForUserRole() override {}

    engine::Ref<engine::Object> clanMemberPanelGO;
    std::optional<VezazFamily> _vezazFamily;
    bool waitingForResponse = false;
};

/// The members of a clan that the player is looking at.
class ClanMemberPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<ClanMemberPanelController>& bind);

    void InitPanel(const VezazFamily& vezazFamily);

private:
    engine::TemplateRef memberRow;
};

/// The boss's settings of one member: another role, or out.
class SettingsVezazMember : public PanelControllerBase {
public:
    static void describe(engine::Binding<SettingsVezazMember>& bind);

    void initMemberSettings(const VezazMember& vezazMember, int totalVezazPoints);
    void onKickPlayerButtonClicked(const VezazMember& vezazMember);
    void onSaveChangesButtonClicked(const VezazMember& vezazMember);

private:
    void InitDropDown(VezazMember::Role currentMemberRole);
    /// The role chosen in the list, kept until the changes are saved.
    void DropdownItemSelected(int value);

    engine::Ref<engine::Dropdown> vezazOptionDropDown;
    VezazMember::Role currentlySelectedMemberRole = VezazMember::Role::STANDARD;
    bool dropDownFilled = false;
};

/// The clan's name, announcement, logo and type, which only the boss may change; and the way out of the clan.
class ClanSettingsPlanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<ClanSettingsPlanelController>& bind);

    void openClanSettingsPanel(const VezazFamily& vezazFamily);
    void OnSaveButtonClicked();
    bool noChangesWereMade() const;
    void OnLeaveButtonClicked() { child("ConfirmLeavePanel").setActive(true); }
    void onConfirmLeaveButton();
    void openSelectLogoPanel();
    void SetLogoImage(int index);
    void openNotEnoughAdminsPanel() { child("SuccessorPanel").setActive(true); }
    void openClanNameAlreadyExistsPanel() { clanNameAlreadyExistsPanel->setActive(true); }

private:
    void initPanel();
    /// The clan type chosen in the list, shown on the list's label.
    void DropdownItemSelected(int value);

    engine::Ref<engine::Object> logoPanel;
    engine::Ref<engine::Object> clanNameAlreadyExistsPanel;
    engine::Ref<engine::Object> toLongInputsPanel;
    engine::Ref<engine::Object> toShortInputPanel;
    /// The server turned down what the settings' own check let through. It lies beside the settings, which have closed
    /// by the time the answer comes.
    engine::Ref<engine::Object> refusedPanel;
    engine::Ref<engine::InputField> clanNameInputField;
    engine::Ref<engine::InputField> clanDescriptionInputField;
    engine::Ref<engine::Dropdown> vezazOptionDropDown;
    VezazFamily vezazFamily;
    int selectedLogoIndex = 0;
    VezazFamily::VezazType _vezazType = VezazFamily::VezazType::PUBLIC;
    bool isPanelInitialized = false;
};

} // namespace game
