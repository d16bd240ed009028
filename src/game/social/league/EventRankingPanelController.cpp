/*
 * Shows the weekend league and starts its fights. Whenever the panel is enabled it first lets
 * `EventRankingController` bring the league up to date, then shows the resulting news, the ranking
 * and the buttons that apply; `update` keeps the clocks and the boss money current. The three
 * fight buttons differ in what they cost, but each counts its fight in the shared record and ends
 * in `startFight`, which saves and then enters the fight.
 */
#include "game/social/league/EventRankingPanelController.h"

#include "engine/widgets/Button.h"
#include "game/fightmodes/hub/FightMenuPanelController.h"
#include "game/foundation/Foundation.h"
#include "game/shop/Payments.h"
#include "game/shop/VideoAds.h"
#include "game/social/league/EventInfoController.h"
#include "game/social/league/EventRankingController.h"
#include "game/social/league/LeaguePrize.h"
#include "game/social/profile/PlayerProfileController.h"
#include "game/ui/widgets/PriceButton.h"

#include <fmt/format.h>

namespace game {

namespace {

constexpr int freeFights = 2;
constexpr int videoFights = 2;
constexpr std::size_t places = 10;
// Counted from 0, so with ten rows the places shown as 8, 9 and 10 get the arrow down.
constexpr std::size_t firstDecliningPlace = 7;
constexpr engine::Color ownRowColour{0.7647059F, 0, 0.18431373F, 1};

// Refers to the league's own record, so a counter raised through it is kept in memory at once but
// reaches the file with the next `Save`, which `startFight` does.
RankingFightStage& fightsToday() {
    return EventRankingController::record().rankingFightStage;
}

std::string countOf(const Goods& goods) {
    return "x" + std::to_string(goods.amount);
}

} // namespace

ENGINE_COMPONENT(EventRankingPanelController);

void EventRankingPanelController::describe(engine::Binding<EventRankingPanelController>& bind) {
    bind.inherit<PanelControllerBase>();
    ENGINE_BIND(rowTemplate, chestSprites, arrowSprites, onNormalButtonClicked, onAdButtonClicked,
                onBossMoneyButtonClicked, onSeasonPassButtonClicked, onInfoButtonClicked);
}

void EventRankingPanelController::onCreate() {
    platform::preferences().setInt("FirstEvent", 1);
    // `drawRanking` fills this object, so it has to be found before the first drawing.
    list = child("LeaderboardPanel/FriendScrollView/Viewport/Content");
    onTap(this, "BottomBar/ButtonPanel/NormalButton", &EventRankingPanelController::onNormalButtonClicked);
    onTap(this, "BottomBar/ButtonPanel/AdButton", &EventRankingPanelController::onAdButtonClicked);
    onTap(this, "BottomBar/ButtonPanel/BossMoneyButton", &EventRankingPanelController::onBossMoneyButtonClicked);
    onTap(this, "BottomBar/SeasonPassButton", &EventRankingPanelController::onSeasonPassButtonClicked);
    onTap(this, "TopBar/InfoButton", &EventRankingPanelController::onInfoButtonClicked);
}

void EventRankingPanelController::onEnable() {
    // Comes first because the rows and buttons below are drawn from what this call leaves in the
    // record. It reports its news once, so both parts have to be shown here.
    const EventRankingController::News news = EventRankingController::InitRankingEvent();
    // The number of the move picks the panel in `setLeagueRisePanel`, which ties the order of
    // `LeagueMove` to the list there.
    if (news.move) setLeagueRisePanel(static_cast<int>(*news.move));
    if (news.prize) onRewardChestButtonClicked(news.prize->place, news.prize->league, true);
    drawRanking();
    setButtonStates();
}

void EventRankingPanelController::drawRanking() {
    const bool isActive = EventInfoController::IsEventActive();
    child("EventOverPanel").setActive(!isActive);
    child("CurrentEventPanel").setActive(isActive);

    const SaveEventRanking& league = EventRankingController::record();
    // Without a league these fields keep what they showed before. The stage is stored from 0 and
    // shown from 1.
    if (EventRankingController::hasLeague()) {
        get<engine::Text>("PersonalRankPanel/LeagueText")
            .setText(fmt::format("{} - {}", League::getLeagueName(league.leagueName), localize("1656")));
        get<engine::Image>("PersonalRankPanel/LeagueIcon").setSprite(League::icon(league.leagueName));
        get<engine::Text>("CurrentEventPanel/LevelPanel/LevelText")
            .setText(fmt::format("{} {}", localize("level"), league.rankingFightStage.fightStage + 1));
        get<engine::Text>("TopBar/EventCoinPanel/SuperCashText").setText(std::to_string(league.totalSeasonPoints));
    }

    // Rows from the last time the panel was shown would otherwise stay above the new ones.
    list->destroyChildren();
    const std::vector<Rank> ranks = EventRankingController::GetFullRankList();
    // Before the first weekend there is only the player.
    for (std::size_t place = 0; place < std::min(places, ranks.size()); ++place)
        drawRow(engine::instantiate(rowTemplate, list), place, ranks[place], league.leagueName);
}

// `place` counts from 0 and also serves as the index of the chest picture; the number on the row
// is one higher.
void EventRankingPanelController::drawRow(const engine::Object& row, std::size_t place, const Rank& entry,
                                          LeagueName league) {
    // The player's row is found by its displayed name. Other rows keep the colour of the template.
    if (entry.playerProfileDisplay.name == PlayerProfileController::display().name)
        row.get<engine::Image>("Panel/PanelBackground").setColor(ownRowColour);
    row.get<engine::Text>("Panel/RankBackground/RankText").setText(std::to_string(place + 1));
    row.get<engine::Text>("Panel/FriendNameText").setText(entry.playerProfileDisplay.name);
    row.get<engine::Text>("Panel/FriendScorePanel/PointsText").setText(std::to_string(entry.pointsReached));

    auto& arrow = row.get<engine::Image>("Panel/ArrowPanel/ArrowUp");
    // The top league has nowhere to rise to and the lowest nowhere to fall, so their rows lack
    // that arrow. The places between the two groups have none either, and the picture is then left
    // alone.
    const bool rises = place < League::rewardedPlaces && league != LeagueName::Challenger;
    const bool declines = place >= firstDecliningPlace && league != LeagueName::Iron;
    arrow.object().setActive(rises || declines);
    if (rises || declines) arrow.setSprite(arrowSprites.at(rises ? 0 : 1));

    engine::Object& reward = row.child("Panel/RewardImage");
    reward.setActive(place < League::rewardedPlaces);
    if (place >= League::rewardedPlaces) return;
    reward.get<engine::Image>().setSprite(chestSprites.at(place));
    // Place and league are captured by value, because the tap comes long after this call has
    // returned. The `false` opens the chest as a preview.
    onTap(this, reward.get<engine::Button>(),
          [this, place, league] { onRewardChestButtonClicked(static_cast<int>(place), league, false); });
}

// The free fights come first. Once both are used, their button makes way for the video button,
// itself gone after two videos, and for the boss money button, which has no limit of its own.
// Outside the window none of the three is shown.
void EventRankingPanelController::setButtonStates() {
    const bool isActive = EventInfoController::IsEventActive();
    const RankingFightStage& today = fightsToday();
    const engine::Object& buttons = child("BottomBar/ButtonPanel");

    buttons.child("NormalButton").setActive(isActive && today.normalFightCounter < freeFights);
    buttons.get<engine::Text>("NormalButton/Count/CountText")
        .setText(fmt::format("{}/1", freeFights - today.normalFightCounter));
    buttons.child("AdButton")
        .setActive(isActive && today.adFightCounter < videoFights && today.normalFightCounter >= freeFights);
    buttons.get<engine::Text>("AdButton/Count/CountText")
        .setText(fmt::format("{}/1", videoFights - today.adFightCounter));
    buttons.child("BossMoneyButton").setActive(isActive && today.normalFightCounter >= freeFights);
    // The price follows from the number of fights already bought today, the same figure that
    // `onBossMoneyButtonClicked` charges by.
    buttons.get<PriceButton>("BossMoneyButton").setPrice(League::getBossMoneyCost(today.bossMoneyFightCounter));
}

void EventRankingPanelController::update() {
    const bool isActive = EventInfoController::IsEventActive();
    child("PersonalRankPanel/TimePanel/TillText").setActive(!isActive);
    // During the event this clock runs to midnight UTC, when the day's fights return, and the one
    // below runs to the end of the window. Outside it both count down to Friday.
    get<engine::Text>("PersonalRankPanel/TimePanel/TimeText")
        .setText(isActive ? EventInfoController::GetTimeUntilEndOfThisDay()
                          : EventInfoController::GetTimeStringUntilFriday());
    get<engine::Text>("CurrentEventPanel/RefreshPanel/TimeText")
        .setText(isActive ? TimeSpanToString(EventInfoController::calculateLeftTime())
                          : EventInfoController::GetTimeStringUntilFriday());
    get<engine::Text>("TopBar/SUPERCASH BACKGROUND/SuperCashText").setText(std::to_string(GameManager::getBossMoney()));
}

void EventRankingPanelController::setLeagueRisePanel(int state) {
    static constexpr std::array panels{"LeagueDeclinePanel", "LeagueContinuePanel", "LeagueRisePanel"};
    // A number without a panel is ignored, so nothing opens.
    if (state < 0 || state >= static_cast<int>(panels.size())) return;
    child(panels.at(static_cast<std::size_t>(state))).setActive(true);
}

// Serves two callers: `onEnable` with a prize that is already paid, which gets the collect button,
// and a tap on a row's chest, which gets the OK button. Either way it merely shows the prize and
// grants nothing. `rank` counts from 0 and needs a picture in `chestSprites`.
void EventRankingPanelController::onRewardChestButtonClicked(int rank, LeagueName leagueName, bool collected) {
    engine::Object& panel = child("EventRewardPanel");
    panel.setActive(true);
    panel.child("CollectButton").setActive(collected);
    panel.child("OkButton").setActive(!collected);
    panel.get<engine::Image>("ChestImage").setSprite(chestSprites.at(static_cast<std::size_t>(rank)));

    const std::vector<Goods> prize = LeaguePrize{rank, leagueName}.goods();
    // The first of the goods fills the first slot, so the prize must not be empty. The second slot
    // appears when there is more than one, and shows the last.
    panel.get<engine::Image>("RewardPanel/Reward01/Image").setSprite(prize.front().picture());
    panel.get<engine::Text>("RewardPanel/Reward01/Text").setText(countOf(prize.front()));
    const bool paysBossMoney = prize.size() > 1;
    panel.child("RewardPanel/Reward02").setActive(paysBossMoney);
    if (paysBossMoney) panel.get<engine::Text>("RewardPanel/Reward02/Text").setText(countOf(prize.back()));
}

void EventRankingPanelController::onNormalButtonClicked() {
    // Counted before the fight starts, so that `startFight` saves it as used; leaving the game
    // during the fight does not give it back.
    ++fightsToday().normalFightCounter;
    startFight();
}

void EventRankingPanelController::onAdButtonClicked() {
    // A second tap while a video is running must not start another, which would count two fights.
    if (!isWatchingVideo) run(watchVideo());
}

engine::Routine EventRankingPanelController::watchVideo() {
    isWatchingVideo = true;
    const VideoResult result = co_await VideoAds::watch("FreeChest", VideoRequestors::PvPEvent);
    // Cleared before the result is looked at, so that the button works again after a video that
    // brought nothing.
    isWatchingVideo = false;
    // Without a result no fight is used up. Only a failure is logged; other endings pass silently.
    if (!result) {
        if (result.failed()) VexLogger::Warning("Event Ad Error " + result.text);
        co_return;
    }
    ++fightsToday().adFightCounter;
    startFight();
}

void EventRankingPanelController::onBossMoneyButtonClicked() {
    // Charged at the count before it is raised, which is the price on the button. If the payment
    // does not go through, neither the counter nor the scene changes.
    if (!payBossMoney(League::getBossMoneyCost(fightsToday().bossMoneyFightCounter), BossMoneyPurchase::EventTicket))
        return;
    ++fightsToday().bossMoneyFightCounter;
    startFight();
}

void EventRankingPanelController::startFight() {
    {
        // The day's fights lie in the league's file, the boss money that paid for one in the game save.
        const SaveBatch batch;
        // Both files are written inside one batch, which ends with this block, before the panel
        // closes and the scene may change.
        EventRankingController::Save();
        SaveLoadManager::Save(true);
    }
    closePanel();
    // With the fight menu already in the scene the fight starts directly. From elsewhere the flag
    // is set before loading, to tell the fight scene that an event fight is wanted.
    if (baseSceneName() == "FightSystemScene" && FightMenuPanelController::inScene()) {
        FightMenuPanelController::startEventFight();
        return;
    }
    EventRankingController::isEventFight = true;
    SceneChangeManager::LoadScene("FightSystemScene");
}

void EventRankingPanelController::onSeasonPassButtonClicked() {
    // The season pass panel is a sibling of this one, so it is reached through the parent, and
    // this panel stays open.
    object().parent()->child("SeasonPassPanel").setActive(true);
}

void EventRankingPanelController::onInfoButtonClicked() {
    child("InformationPanel").setActive(true);
}

void EventRankingPanelController::OnExitButtonClicked() {
    // Leaving by the exit gives up the event fight. `startFight` calls `closePanel` itself and so
    // does not pass through here.
    EventRankingController::isEventFight = false;
    closePanel();
}

} // namespace game
