/*
 * Looks a reward up by name in a table, writes the sentence and the picture that announce it, and
 * sends icons flying to a counter if the row names a currency. startDialog passes name and amount
 * to setItemImageAndText, which sets the text, then the picture, and last starts the flight from
 * that picture. The amount is only shown here; this code credits nothing.
 */
#include "game/ui/rewards/CongratulationPanelController.h"

#include "engine/base/Numbers.h"
#include "engine/scenefile/Assets.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/state/GameSceneManager.h"
#include "game/ui/rewards/AnimateRewardsScript.h"

namespace game {

namespace {

enum Column { NameColumn, PictureColumn, WordingColumn, TextKeyColumn, CurrencyColumn, FlyersColumn };

constexpr double hoursPerDay = 24;

/// The counter of the base scene that takes "cash" or "premium"; empty where it has none.
engine::Ref<AnimateRewardsScript> counterFor(std::string_view currency) {
    // Cash is tested before the screen, so it has one path everywhere. Any other currency starts
    // from this path and changes it only on the headquarter or fight screen.
    std::string_view path = "Canvas/Game_UI/Top/CurrencyPanel/SUPERCASH BACKGROUND";
    if (currency == "cash") {
        path = "Canvas/Game_UI/Top/CurrencyPanel/CASH";
    } else if (CongratulationPanelController::isHeadQuarterScene()) {
        path = "QuarterCanvas/QuarterPanel/TopNav/SUPERCASH BACKGROUND";
    } else if (CongratulationPanelController::isFightScene()) {
        path = "BulletCurrency";
    }
    return engine::findComponent<AnimateRewardsScript>(path);
}

} // namespace

ENGINE_COMPONENT(CongratulationPanelController);

void CongratulationPanelController::describe(engine::Binding<CongratulationPanelController>& bind) {
    ENGINE_BIND(coinSpriteList, deactivateRewardImageAndText);
}

std::string CongratulationPanelController::convertTimeToString(IdleNumber hours) {
    // Exactly 24 hours already count as a day: 24 is not below 24, so 24 / 24 gives 1 with the
    // suffix "D".
    if (hours.getValue() < hoursPerDay) return hours.ToString() + "H";
    return engine::numberText(hours.getValue() / hoursPerDay) + "D";
}

void CongratulationPanelController::setItemImageAndText(std::string_view rewardName, IdleNumber amount) {
    for (const engine::CsvRow& row : engine::readTable("ui/Congratulations.csv")) {
        if (row.text(NameColumn) != rewardName) continue;

        // The wording is offered three arguments: the localized name, the short amount, and the
        // same amount read as hours.
        const std::string what = engine::formatText(row.text(WordingColumn), localize(row.text(TextKeyColumn)),
                                                    shortAmountInSentence(amount), convertTimeToString(amount));
        get<engine::Text>("RewardText").setText(localize("YouReceive") + " " + what);
        showPicture(row.text(PictureColumn));
        if (!row.text(CurrencyColumn).empty()) startFlight(row.text(CurrencyColumn), row.integer(FlyersColumn));
        return;
    }
}

void CongratulationPanelController::showPicture(const std::string& address) {
    auto& image = get<engine::Image>("RewardImage");
    if (!address.empty()) {
        image.setSprite(address);
    } else if (const Location city = locationOf(GameSceneManager::GetSceneId()); isCity(city)) {
        // City values start at 1 and the list at 0, so city 1 reads index 0. A list that is too
        // short makes at() throw.
        image.setSprite(coinSpriteList.at(static_cast<std::size_t>(city) - 1));
    }
}

void CongratulationPanelController::startFlight(std::string_view currency, int flyers) {
    // Passing the object instead of a point picks the overload that flies in front of the panels.
    // Without a counter there is no flight.
    if (const auto counter = counterFor(currency)) counter->AnimateReward(flyers, child("RewardImage"));
}

void CongratulationPanelController::deactivateRewardImageAndText() {
    child("RewardImage").setActive(false);
    child("RewardText").setActive(false);
}

} // namespace game
