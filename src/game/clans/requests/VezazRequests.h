#pragma once

#include "engine/base/State.h"
#include "engine/core/Ref.h"
#include "game/clans/model/VezazFamily.h"
#include "game/clans/model/VezazReward.h"
#include "game/foundation/online/Claims.h"
#include "game/foundation/online/FormBase.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The clan's requests to the game server. Each form lives for the run on "GetSocialGO". What an answer changes in the
// player's membership is applied even when the panel that asked has closed by then; only the showing is skipped.

namespace game {

/// The panel that asked a form. Its hooks run only while it is there; the model changes regardless.
struct ClanPanel {
    engine::Ref<engine::Object> panel;
    /// Where the no-connection notice goes; none for a form that shows none.
    engine::Ref<engine::Object> failureParent;

    template <class Hook, class... Values>
    void tell(const Hook& hook, const Values&... values) const {
        if (panel && hook) hook(values...);
    }
    void showFailure() const;
};

/// A form that takes one request at a time. `hasResult` is false while one is out.
class BusyClanForm : public FormBase {
public:
    bool isRequestDone() const { return hasResult; }

protected:
    /// The error line goes before the error of a request that failed.
    BusyClanForm(std::string formKey, std::string errorLine, bool logsReplies = true)
        : FormBase(std::move(formKey)), errorLine(std::move(errorLine)), logsReplies(logsReplies) {}
    /// False, and nothing changes, while a request is out; else the form is busy from now on.
    bool claim();
    void parseHTTPError(const platform::HttpResponse& response) override;

    virtual void answer(const std::string& status, const engine::Json& reply) = 0;
    virtual void fail() = 0;

    bool hasResult = true;

private:
    /// Hands the status to `answer`, and frees the form whatever the reply held.
    void parseResult(const std::string& text) final;

    std::string errorLine;
    bool logsReplies;
};

/// A POST form that takes every call.
class ClanPostForm : public FormBase {
protected:
    ClanPostForm(std::string formKey, std::string errorLine)
        : FormBase(std::move(formKey)), errorLine(std::move(errorLine)) {}
    void send(const engine::Json& body);
    void parseResult(const std::string& text) final;
    void parseHTTPError(const platform::HttpResponse& response) override;

    virtual void answer(const std::string& status, const engine::Json& reply) = 0;
    virtual void fail() = 0;
    virtual std::string_view failureLine() const;

private:
    std::string errorLine;
};

class GetAllMafiasRequest : public BusyClanForm {
public:
    static GetAllMafiasRequest& GetInstance() { return keptForm<GetAllMafiasRequest>(); }
    GetAllMafiasRequest() : BusyClanForm("get_all_mafias", "GetAllMafiasrequest Failed with error = ") {}

    void getAllMafiasOnPage(int page, ClanPanel lobby, std::function<void(const std::vector<VezazFamily>&)> onPage);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override;

    int page = 1;
    ClanPanel _noClanPanelController;
    std::function<void(const std::vector<VezazFamily>&)> onPage;
};

class FindVezazByNameRequest : public ClanPostForm {
public:
    static FindVezazByNameRequest& GetInstance() { return keptForm<FindVezazByNameRequest>(); }
    FindVezazByNameRequest() : ClanPostForm("get_vezaz_by_name", "FindVezazByNameRequest Failed with error = ") {}

    void searchForVezazByNameRequest(const std::string& searchQuery, ClanPanel lobby,
                                     std::function<void(const std::vector<VezazFamily>&)> onHits);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override;

    ClanPanel _noClanPanelController;
    std::function<void(const std::vector<VezazFamily>&)> onHits;
};

class GetVezazInfoRequest : public BusyClanForm {
public:
    static GetVezazInfoRequest& GetInstance() { return keptForm<GetVezazInfoRequest>(); }
    GetVezazInfoRequest() : BusyClanForm("vezaz_family", "GetVezazInfoRequest Failed with error = ") {}

    void getVezazInfos(int vezazId, ClanPanel screen, std::function<void(const VezazFamily&)> setVezazInformation);
    /// The whole clan under "data" of its reply.
    static VezazFamily createVezazFamilyInfo(const engine::Json& data);
    static std::vector<VezazMember> createVezazMemberList(const engine::Json& entries);
    static VezazMember createVezazMember(const engine::Json& entry);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override {}

    int vezazIdToRequest = 0;
    ClanPanel _vezazInfoBase;
    std::function<void(const VezazFamily&)> setVezazInformation;
};

class GetVezazRewardsRequest : public BusyClanForm {
public:
    static GetVezazRewardsRequest& GetInstance() { return keptForm<GetVezazRewardsRequest>(); }
    GetVezazRewardsRequest()
        : BusyClanForm("get_vezaz_family_rewards", "GetVezazRewardsRequest Failed with error = ") {}

    void getVezazRewards(int vezazId);
    static VezazReward createVezazReward(const engine::Json& entry);

    /// The clan's rewards as last fetched: what the bonuses of the economy and the bullets read.
    static inline auto& allVezazRewards = engine::state<std::vector<VezazReward>>();

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override {}

    int vezazIdToRequest = 0;
};

/// Founds a family for the price that the tap took. The price and the founding's claim reach the disk together, so
/// that the founding is asked until its answer comes, also after a quit or a kill: "added" keeps the price and makes
/// the player the family's boss, a refusal gives the price back, once.
class CreateVezazRequest : public BusyClanForm {
public:
    /// What the creation form hears.
    struct Hooks {
        std::function<void()> closeCreateVezazClanPanel;
        std::function<void()> openDuplicateKeyPanel;
        /// The server turned the form down.
        std::function<void()> openRefusedPanel;
        /// The answer has come, or none will: the form may send again.
        std::function<void()> allowAnotherTry;
    };

    static CreateVezazRequest& GetInstance() { return keptForm<CreateVezazRequest>(); }
    CreateVezazRequest() : BusyClanForm("create_vezaz_family", "CreateVezazRequest Failed with error = ", false) {}

    /// The founding price has been taken; a refusal gives it back. Only while no founding is out.
    void createVezazRequest(const VezazFamily& newVezazToCreate, ClanPanel createClanPanel, Hooks hooks);
    /// Sends a founding that got no answer again, without a panel, unless one is out.
    static void resend(const PendingClaim& claim);

private:
    void send(const PendingClaim& claim);
    void parseHTTPError(const platform::HttpResponse& response) override;
    void answer(const std::string& status, const engine::Json& reply) override;
    void showRefusal(const std::string& status, const engine::Json& reply);
    void fail() override;

    std::string claimId;
    ClanPanel _createClanPanelController;
    Hooks hooks;
};

/// An invitation into a clan, as its link brings it: the member who sent it and his proof that he did.
struct VezazInvitation {
    std::int64_t inviterUserId = 0;
    std::string proof;
};

/// Why a clan would not take the player.
enum class JoinRefusal {
    Full,
    /// It takes members by invitation only, and the join brought none from one of its inviting members.
    InvitationNeeded,
    Closed,
};

class JoinVezazRequestController : public ClanPostForm {
public:
    struct Hooks {
        std::function<void()> onJoiningVezaz;
        std::function<void()> openTooManyMembersJoinedPanel;
        std::function<void(JoinRefusal)> openJoinRefusedPanel;
    };

    static JoinVezazRequestController& GetInstance() { return keptForm<JoinVezazRequestController>(); }
    JoinVezazRequestController()
        : ClanPostForm("join_vezaz_family", "JoinVezazRequestController Failed with error = ") {}

    /// Sends nothing while the player is in a clan. Without a panel the answer only logs. A join by an invitation
    /// brings it, which a clan by invitation only asks for.
    void joinVezazRequest(int vezazId, VezazMember::Role role, int maxAmountOfMembers, ClanPanel hub = {},
                          Hooks hooks = {}, const std::optional<VezazInvitation>& invitation = std::nullopt);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override;
    std::string_view failureLine() const override { return "Joining mafia failed! "; }

    VezazMember::Role joinedWithRole = VezazMember::Role::STANDARD;
    ClanPanel _vezazClanPanelController;
    Hooks hooks;
};

class QuitVezazRequest : public BusyClanForm {
public:
    struct Hooks {
        /// After a kick, or after the player left.
        std::function<void()> reload;
        std::function<void()> openNotEnoughAdminsPanel;
    };

    static QuitVezazRequest& GetInstance() { return keptForm<QuitVezazRequest>(); }
    QuitVezazRequest() : BusyClanForm("quit_vezaz_family", "QuitVezazRequest Failed with error = ") {}

    void quitVezazRequest(int vezazId, int memberId, VezazMember::Role currentRoleInVezaz, bool isKickingPlayer,
                          ClanPanel hub, Hooks hooks);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override { _vezazClanPanelController.showFailure(); }

    bool isKickingPlayer = false;
    ClanPanel _vezazClanPanelController;
    Hooks hooks;
};

class RoleUpdateVezazMemberRequest : public BusyClanForm {
public:
    static RoleUpdateVezazMemberRequest& GetInstance() { return keptForm<RoleUpdateVezazMemberRequest>(); }
    RoleUpdateVezazMemberRequest()
        : BusyClanForm("update_vezaz_member_role", "RoleUpdateVezazMemberRequest Failed with error = ") {}

    void updateVezazMemberRequest(int memberId, VezazMember::Role role, ClanPanel hub,
                                  std::function<void()> reloadAfterUpdatingClanMember);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override { _vezazClanPanelController.showFailure(); }

    VezazMember::Role newVezazRoleForMember = VezazMember::Role::STANDARD;
    ClanPanel _vezazClanPanelController;
    std::function<void()> reloadAfterUpdatingClanMember;
};

class UpdateVezazRequest : public ClanPostForm {
public:
    struct Hooks {
        std::function<void()> reloadJoinedVezazClanPanelAfterUpdating;
        std::function<void()> openClanNameAlreadyExistsPanel;
        /// The server turned the form down.
        std::function<void()> openRefusedPanel;
    };

    static UpdateVezazRequest& GetInstance() { return keptForm<UpdateVezazRequest>(); }
    UpdateVezazRequest() : ClanPostForm("update_vezaz_family", "UpdateVezazRequest Failed with error = ") {}

    void updateVezazRequest(const VezazFamily& newVezazToCreate, ClanPanel hub, Hooks hooks);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override { _vezazClanPanelController.showFailure(); }

    ClanPanel _vezazClanPanelController;
    Hooks hooks;
};

class BuyVezazRewardRequest : public BusyClanForm {
public:
    struct Hooks {
        std::function<void()> InitCongratulationsPanel;
        std::function<void()> openNotEnoughCoinsPanel;
        /// The request failed: the shop ends its loading state.
        std::function<void()> failed;
    };

    static BuyVezazRewardRequest& GetInstance() { return keptForm<BuyVezazRewardRequest>(); }
    BuyVezazRewardRequest() : BusyClanForm("buy_vezaz_reward", "BuyVezazRewardRequest Failed with error = ", false) {}

    /// The reward carries the level being bought and its price.
    void SendBuyVezazRewardRequest(const VezazReward& newVezazRewardToBuy, ClanPanel shop, Hooks hooks);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override;

    ClanPanel _vezazShopPanelController;
    Hooks hooks;
};

class AddVezazPointsRequest : public ClanPostForm {
public:
    static AddVezazPointsRequest& GetInstance() { return keptForm<AddVezazPointsRequest>(); }
    AddVezazPointsRequest() : ClanPostForm("add_points_vezaz_family", "AddVezazPointsRequest Failed with error = ") {}

    /// Sends only for a member.
    void addVezazPointsRequest(int pointsToAdd);

private:
    void answer(const std::string& status, const engine::Json& reply) override;
    void fail() override {}
};

} // namespace game
