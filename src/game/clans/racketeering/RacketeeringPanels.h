#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scenefile/FieldValue.h"
#include "game/clans/racketeering/RacketeeringRequests.h"
#include "game/foundation/panels/PanelControllerBase.h"

#include <map>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class ExpeditionStage;
class SelectRacketeeringPanelController;

/// The racketeering scene's panel: the way to the day's offers while none runs, or the running one with its
/// countdown, rewards and friends above the stage, and its collection once the time is up.
class RacketeeringPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<RacketeeringPanelController>& bind);

    /// Shows the notice when the day's five are used up.
    bool isJoiningPossible();
    void activateOwnRacketeering(const Racketeering& racketeering);
    void joinRacketeering(const Racketeering& racketeering);

    /// The picture of a kind of reward; power-ups, chests, safes and skill points show their rarity.
    const engine::Sprite& getRewardSprite(RacketeeringRewards expeditionRewardType, Rarity rarityType) const;
    static std::string getRewardText(RacketeeringRewards expeditionRewardType);
    engine::Sprite portrait(int pictureIndex) const;
    /// Slot i shows reward i; only the first is told before collecting.
    void fillRewardSlots(engine::Object& slots, const Racketeering& racketeering) const;

    void cheatRacketeering();
    void openSelectRaketeeringPanel();
    void onCollectButtonClicked();
    void onInfoButtonClicked() { child("InfoPanel").setActive(true); }
    void onReloadButtonClicked();
    void closeInfoPanel() { child("InfoPanel").setActive(false); }
    void openFailedRequestPanel() { errorInformationPanel->setActive(true); }
    void closeErrorInformationPanel() { errorInformationPanel->setActive(false); }
    void closeMaxUsersJoinedPanel() { racketeeringFullPanel->setActive(false); }
    void closeMaxAmountOfRacketeeringsPanel() { maxAmountOfRacketeeringsReachedPanel->setActive(false); }
    void openMaxUsersJoinedPanel() { racketeeringFullPanel->setActive(true); }
    void handleFeatureCheckedOut();
    RacketeeringScreen asScreen();

private:
    void start() override;
    void update() override;
    void initViews();
    void fillRunningView(const Racketeering& racketeering);
    void putFiguresOnStage(const std::vector<PlayerProfileDisplay>& friends);
    void showJoinedToday();
    void afterStarting();
    void onSuccessfullDeletionRequest(const Racketeering& collected);

    std::vector<engine::Sprite> powerUpSprites;
    std::vector<engine::Sprite> chestSprites;
    std::vector<engine::Sprite> safeSprites;
    std::vector<engine::Sprite> skillPointSprites;
    engine::Sprite bossMoneySprite;
    engine::Sprite instantCashSprite;
    engine::Sprite ticketSprite;
    engine::Sprite emptySprite;
    engine::Ref<class RacketeeringCongratulationsPanelController> racketeeringCongratulationsPanelController;
    engine::Ref<ExpeditionStage> stage;
    engine::Ref<engine::Object> errorInformationPanel;
    engine::Ref<engine::Object> racketeeringFullPanel;
    engine::Ref<engine::Object> maxAmountOfRacketeeringsReachedPanel;
    engine::Ref<engine::Object> activePanel;
    engine::Ref<engine::Object> inactivePanel;
    engine::Ref<SelectRacketeeringPanelController> selectPanel;

    int savedAmountOfFriends = 0;
    bool waitingForReloadResponse = false;
    bool requestSend = false;
};

/// The rewards of a collected racketeering.
class RacketeeringCongratulationsPanelController : public engine::Component {
public:
    static void describe(engine::Binding<RacketeeringCongratulationsPanelController>& bind);

    void setCongratulationPanelInfos(const Racketeering& racketeering);
    void closeCongratulationsPanel();

private:
    engine::TemplateRef rewardSlot;
    engine::Ref<engine::Object> congratulationsPanelGrid;
    engine::Ref<RacketeeringPanelController> racketeeringPanelController;
    engine::Ref<engine::Object> congratulationsPanel;
};

/// The day's offers, each with its start button, the friends' racketeerings, and the day's one reroll.
class SelectRacketeeringPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<SelectRacketeeringPanelController>& bind);

    /// The offer whose start was pressed last.
    static inline auto& currentlySelectedRacketeering = engine::state<std::optional<Racketeering>>();
    /// Rebuild the cards on the next frame.
    static inline bool& panelNeedsRefresh = engine::state(false);

    void onActivateRacketeeringButtonClicked(const Racketeering& racketeering);
    void rerollRacketeering();
    void closePanel();
    void initFriendsPanel() { rebuildCards(); }

private:
    void onCreate() override;
    void onEnable() override;
    void update() override;
    void rebuildCards();
    void fillCard(engine::Object& card, const Racketeering& racketeering);
    void showJoinedText();

    engine::TemplateRef offerCard;
    engine::Ref<RacketeeringPanelController> racketeeringPanelController;
    engine::Ref<engine::Object> ownRacketeeringTransform;
    bool requestSend = false;
};

/// The friends' racketeerings that the player may join.
class FriendRacketeeringsController : public engine::Component {
public:
    static void describe(engine::Binding<FriendRacketeeringsController>& bind);

    static inline bool& waitingForFriendResponse = engine::state(false);
    static void reactivateWaitingForFriendsRacketeeringRequest() { waitingForFriendResponse = true; }
    static std::string getTimeStringForRacketeeringDuration(double startDate, int durationInSeconds);

    void onJoinButtonClicked(const Racketeering& racketeering);
    void onReloadButonClicked();

private:
    void start() override;
    void update() override;
    void tryToBuildList();
    void buildList();

    engine::TemplateRef friendCard;
    engine::Ref<RacketeeringPanelController> racketeeringPanelController;
    std::vector<std::pair<engine::Ref<engine::Text>, FriendRacketeering>> racketeeringTimeTexts;
    bool requestSendState = false;
};

} // namespace game
