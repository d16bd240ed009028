#pragma once

#include "game/foundation/panels/PanelControllerBase.h"
#include "game/social/league/League.h"

namespace game {

/// The weekend league's screen: the player's league, the ten entries with their places and prizes, the time left, and
/// the fights: two a day free, two after a video, and more for boss money. It ends and starts weekends before it draws,
/// and shows what that brought.
class EventRankingPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<EventRankingPanelController>& bind);

    void onNormalButtonClicked();
    void onAdButtonClicked();
    void onBossMoneyButtonClicked();
    void onSeasonPassButtonClicked();
    void onInfoButtonClicked();
    void OnExitButtonClicked() override;

    /// "2" rise, "1" continue, "0" decline; anything else shows nothing.
    void setLeagueRisePanel(int state);
    /// The prize of place `rank` + 1; collected, with a button that takes it, or as a preview.
    void onRewardChestButtonClicked(int rank, LeagueName leagueName, bool collected);

private:
    void onCreate() override;
    void onEnable() override;
    void update() override;
    void drawRanking();
    void drawRow(const engine::Object& row, std::size_t place, const Rank& entry, LeagueName league);
    void setButtonStates();
    engine::Routine watchVideo();
    void startFight();

    std::string rowTemplate = "social/RankingRow";
    std::vector<std::string> chestSprites{"items/chestLegendary", "items/chestEpic", "items/chestRare"};
    std::vector<std::string> arrowSprites{"icons/arrowUp", "icons/arrowDown"};
    engine::Ref<engine::Object> list;
    bool isWatchingVideo = false;
};

} // namespace game
