/*
 * Shows the season pass by finding its rows in the scene by name and filling them from SeasonPass,
 * which also decides whether a tap pays. At the start the rows are gathered, a season that is due
 * is ended, and then the buttons, bar and icons are drawn from what is left. After a successful
 * collect the buttons are drawn again. The time left and the club membership are looked at in each
 * update.
 */
#include "game/social/league/SeasonScenePanelController.h"

#include "engine/widgets/Button.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/online/analytics/EventTrackingPersistency.h"
#include "game/idle/managers/SuperManagerController.h"
#include "game/shop/ShopItemsManager.h"
#include "game/social/league/EventInfoController.h"
#include "game/social/league/EventRankingController.h"
#include "game/social/league/SeasonPass.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/story/StoryQuestManager.h"

#include <cmath>

namespace game {

namespace {

constexpr std::string_view rowsPath = "RewardScrollView/Viewport/Content";
constexpr double informationSeconds = 2;

bool isMember() {
    return ShopItemsManager::vezazClubIndex == 1;
}

int stageNow() {
    return SeasonPass::getRewardStage(EventRankingController::record().totalSeasonPoints);
}

/// Every child whose name holds `part`.
engine::Ref<engine::Object> childNamed(const engine::Object& row, std::string_view part) {
    // The first match in child order wins, and null comes back if there is none. collectRows uses
    // the result without a check, so each reward row needs its three named parts.
    for (const engine::Ref<engine::Object>& child : row.children()) {
        if (child->name().find(part) != std::string::npos) return child;
    }
    return nullptr;
}

/// The first of a row's rewards, and how many more there are.
void showReward(const engine::Object& tile, const std::vector<Goods>& rewards) {
    // Needs at least one reward, which stages 1 to 10 have; an eleventh reward row in the scene
    // would get an empty list here.
    const Goods& first = rewards.front();
    tile.get<engine::Image>("RewardImage").setSprite(first.picture());
    std::string amount = first.amount > 1 ? "x" + std::to_string(first.amount) : "";
    // Three rewards, as in premium stage 5, end in " +2"; a single one with an amount of 3 reads
    // "x3".
    if (rewards.size() > 1) amount += " +" + std::to_string(rewards.size() - 1);
    tile.get<engine::Text>("AmountText").setText(amount);
}

} // namespace

ENGINE_COMPONENT(SeasonScenePanelController);

void SeasonScenePanelController::describe(engine::Binding<SeasonScenePanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(collectedSprite, glowCircle, endPanel, OnPremiumRewardLockedClicked, OnPremiumPassButtonClicked,
                EnterEventScene);
}

void SeasonScenePanelController::start() {
    collectRows();
    onTap(this, "BottomNav/EventButton", &SeasonScenePanelController::EnterEventScene);
    onTap(this, "TopBarPanel/PremiumPassPanel/LockedPremiumPassPanel/PremiumPassButton",
          &SeasonScenePanelController::OnPremiumPassButtonClicked);

    // The season's end is asked for first, so it happens even if no endPanel is bound. It also has
    // to precede the drawing below, which would otherwise show the old season's stage and
    // collected rows.
    if (SeasonPass::endSeasonIfDue() && endPanel) endPanel->setActive(true);
    DeactivateButtons();
    SetProgressBar();
    SetProgressIcons();
}

void SeasonScenePanelController::collectRows() {
    int number = 0;
    for (const engine::Ref<engine::Object>& row : child(rowsPath).children()) {
        // The same container holds the MiddleBarPanel, which is no reward row. Skipping before the
        // count goes up keeps the numbers at 0, 1, 2 without gaps.
        if (row->name().find("Reward") == std::string::npos) continue;
        RewardRow found{row, childNamed(*row, "FreeRewardButton")->find<engine::Button>(),
                        childNamed(*row, "PremiumRewardUnlocked")->find<engine::Button>(),
                        childNamed(*row, "PremiumRewardLocked")};
        // The counter is a row from 0, while the reward tables go by stage from 1.
        showReward(found.free->object(), SeasonPass::freeRewards(number + 1));
        showReward(found.premiumUnlocked->object(), SeasonPass::premiumRewards(number + 1));
        showReward(*found.premiumLocked, SeasonPass::premiumRewards(number + 1));
        // The number is captured by value, as each button must keep its own row while the counter
        // moves on.
        onTap(this, *found.free, [this, number] { OnFreeButtonClicked(number); });
        onTap(this, *found.premiumUnlocked, [this, number] { OnPremiumButtonClicked(number); });
        onTap(this, found.premiumLocked->get<engine::Button>(), [this] { OnPremiumRewardLockedClicked(); });
        rows.push_back(std::move(found));
        ++number;
    }
}

void SeasonScenePanelController::OnFreeButtonClicked(int buttonNumber) {
    // A refused tap changes nothing, so there is nothing to draw again.
    if (SeasonPass::collect(buttonNumber, false)) DeactivateButtons();
}

void SeasonScenePanelController::OnPremiumButtonClicked(int buttonNumber) {
    if (SeasonPass::collect(buttonNumber, true)) DeactivateButtons();
}

void SeasonScenePanelController::DeactivateButtons() {
    const int stage = stageNow();
    for (std::size_t number = 0; number < rows.size(); ++number) {
        const int row = static_cast<int>(number);
        for (const bool premium : {false, true}) {
            engine::Button& button = premium ? *rows[number].premiumUnlocked : *rows[number].free;
            const bool collected = SeasonPass::isCollected(row, premium);
            // At stage 2 rows 0 and 1 can be tapped until they are collected. Membership is not
            // looked at here: the unlocked premium button is shown to members by
            // UnlockPremiumRewards, and collect checks it once more.
            button.setInteractable(row < stage && !collected);
            // The collected picture is put on and not taken off again here, which is another
            // reason to end a due season before the first drawing.
            if (!collected) continue;
            for (const engine::Ref<engine::Object>& part : button.object().children()) {
                if (part->name().find("Image") != std::string::npos)
                    part->get<engine::Image>().setSprite(collectedSprite);
            }
        }
    }
    get<engine::Button>("BottomNav/EventButton").setInteractable(EventInfoController::calculateLeftTime() > 0);
}

void SeasonScenePanelController::SetProgressBar() {
    child("RewardScrollView/Viewport/Content/MiddleBarPanel/LoadingBarPanel/MiddleBarLoadingBar")
        .get<engine::Image>()
        .setFillAmount(static_cast<float>(SeasonPass::progress()));
}

void SeasonScenePanelController::SetProgressIcons() {
    const engine::Object& bar = child("RewardScrollView/Viewport/Content/MiddleBarPanel");
    // Child 0 is left as it is, so stage 3 lights children 1 to 3. The second bound keeps the loop
    // within the bar if it has fewer icons than there are stages.
    for (int icon = 1; icon <= stageNow() && icon < bar.childCount(); ++icon)
        bar.child(icon).get<engine::Image>().setSprite(glowCircle);
}

void SeasonScenePanelController::update() {
    get<engine::Text>("TopBarPanel/BannerPanel/TimeText")
        .setText(TimeSpanToString(static_cast<double>(SeasonPass::SecondsUntilNextMonth())));
    // Asked in each update, so a membership gained while the panel is open unlocks the rows
    // without reopening it. Nothing here locks them again.
    if (isMember()) UnlockPremiumRewards();
}

void SeasonScenePanelController::UnlockPremiumRewards() {
    for (const RewardRow& row : rows) {
        row.premiumUnlocked->object().setActive(true);
        row.premiumLocked->setActive(false);
    }
    child("TopBarPanel/PremiumPassPanel/UnlockedPremiumPassPanel").setActive(true);
    child("TopBarPanel/PremiumPassPanel/LockedPremiumPassPanel").setActive(false);
}

void SeasonScenePanelController::OnPremiumRewardLockedClicked() {
    run(showPremiumInformation());
}

engine::Routine SeasonScenePanelController::showPremiumInformation() {
    engine::Object& information = child("PremiumPassInformationPanel");
    information.setActive(true);
    // Suspends just this routine, so the countdown and the buttons go on working while the
    // information is shown.
    co_await engine::seconds(informationSeconds);
    information.setActive(false);
}

void SeasonScenePanelController::OnPremiumPassButtonClicked() {
    child("FamilyMembership").setActive(true);
}

// The saves are all requested before the scene change, so that rewards and progress from this
// screen are handed over for writing first. The loading panel comes up after them and just before
// the load.
void SeasonScenePanelController::EnterEventScene() {
    SaveLoadManager::Save(true);
    SaveLoadManager::Save(false, true);
    SuperManagerController::saveToJSON();
    StoryQuestManager::saveQuestsToJson();
    PlayerProfileController::refreshScoreOfPlayerProfile();
    EventTrackingPersistency::saveSessionToJSON(false);
    child("LoadingPanel").setActive(true);
    SceneChangeManager::LoadScene("Scene_Event");
}

} // namespace game
