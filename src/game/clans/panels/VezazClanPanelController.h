#pragma once

#include "engine/graphics/Sprite.h"
#include "game/clans/model/VezazFamily.h"
#include "game/clans/requests/VezazRequests.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class ClanProfilePanelController;
class JoinedClanPanelController;
class NoClanPanelController;

/// The clan scene's root: it shows the lobby to a player without a clan and the clan to a member, and reloads them
/// when a request has changed the clan.
class VezazClanPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<VezazClanPanelController>& bind);

    /// The hub of the loaded clan scene; empty if there is none.
    static engine::Ref<VezazClanPanelController> find();

    void initVezaz();
    void initScene() { initVezaz(); }
    void onJoiningVezaz();
    void openTooManyMembersJoinedPanel();
    void openJoinRefusedPanel(JoinRefusal refusal);
    void reloadJoinedVezazClanPanelAfterKickingPlayer();
    void reloadJoinedVezazClanPanelAfterUpdating();
    void reloadAfterUpdatingClanMember();
    void reloadPanelAfterLeavingClan();
    void reloadVezazClanSceneAfterGettingKicked();
    void openVezazMembership();
    void handleFeatureCheckedOut();

    /// A logo by its index; one that there is none for gives the first.
    const engine::Sprite& logo(int logoIndex) const;
    int logoCount() const { return static_cast<int>(clanLogoSprites.size()); }
    /// Where the hub's requests tell of their failure.
    ClanPanel asRequester();

private:
    void start() override;
    void update() override;
    void reloadJoined();

    engine::Ref<engine::Text> bossMoneyText;
    std::vector<engine::Sprite> clanLogoSprites;
    engine::Ref<engine::Object> joinedClanPanel;
    engine::Ref<engine::Object> noClanPanel;
    engine::Ref<engine::Object> vezazClanSettingsGO;
    engine::Ref<engine::Object> vezazMemberSettingsGO;
    engine::Ref<engine::Object> toManyMembersJoined;
    engine::Ref<engine::Object> joinRefused;
    engine::Ref<engine::Object> VezazFamilyPackageButton;
    engine::Ref<NoClanPanelController> _noClanPanelController;
    engine::Ref<JoinedClanPanelController> _joinedClanPanelController;
    engine::Ref<ClanProfilePanelController> _clanProfilePanelController;
};

/// What the joined panel and a clan's profile both show of one clan's record.
class VezazInfoBase : public engine::Component {
public:
    static void describe(engine::Binding<VezazInfoBase>& bind);

    /// Shows a clan that the server has sent, and keeps the player's own record in step with it.
    void setVezazInformation(const VezazFamily& vezazFamily);
    /// The player's record from the clan's list; without it there the player has been removed.
    void refreshPlayerVezazMember(const std::vector<VezazMember>& allVezazMembers);
    void onPlayerGotKicked();
    VezazClanPanelController& getVezazClanPanelController() const { return *_vezazClanPanelController; }

protected:
    virtual void loadBossPlayerProfile(const VezazFamily& vezazFamily) = 0;
    virtual void loadVezazMembers(const VezazFamily& vezazFamily) = 0;
    virtual void setActivationStateForUserRole() = 0;

    void initScriptComponents();
    /// Asks for a clan's record, which then comes to `setVezazInformation`.
    void requestVezaz(int vezazId);

    engine::Ref<engine::Text> clanLevelText;
    engine::Ref<engine::Text> clanMemberText;
    engine::Ref<engine::Text> clanIDText;
    engine::Ref<engine::Text> clanCoinsText;
    engine::Ref<engine::Text> clanNotificationText;
    engine::Ref<engine::Image> clanLogoImage;
    engine::Ref<engine::Text> clanName;
    engine::Ref<engine::Text> clanExperiencePointsText;
    engine::Ref<engine::Image> clanExperiencePointsLoadingBar;
    /// Set with the scene, since the hub may call on a screen that has never been shown.
    engine::Ref<VezazClanPanelController> _vezazClanPanelController;
};

/// "Level 4".
std::string levelText(int level);
/// A member's portrait; an index that there is none for gives the first.
engine::Sprite portraitOf(const VezazMember& member);
/// The role as the code names it.
std::string roleName(VezazMember::Role role);
/// Shows a clan notice that tells the player why a clan would not take him.
void showJoinRefusal(engine::Object& notice, JoinRefusal refusal);

} // namespace game
