/*
 * Estimates by repeated random draws how often the star upgrades of one capo can be paid with the
 * cards of the others. Once started, it plays every run in one go: cards are drawn into capoList,
 * rares are exchanged for further cards, and rounds are paid until one fails. The worked and
 * failed counters add up over the runs, while capoList and rareCounter must be back at zero before
 * the next one. The totals go to the labels that are set and to SimulatorReport.
 */
#include "game/devtools/simulators/TestCapoUpgrade.h"

#include "engine/Engine.h"
#include "engine/base/Random.h"
#include "engine/graphics/Text.h"
#include "game/devtools/simulators/Draws.h"
#include "game/devtools/simulators/SimulatorReport.h"

#include <algorithm>
#include <ranges>

namespace game {

namespace {

constexpr int cardsPerRun = 170;
constexpr int guaranteedEvery = 10;
constexpr double rareShare = 89;
constexpr int raresPerCapoCard = 10;

} // namespace

ENGINE_COMPONENT(TestCapoUpgrade);

void TestCapoUpgrade::describe(engine::Binding<TestCapoUpgrade>& bind) {
    ENGINE_BIND(testTextLeg, workText, didntWorkText, whereDidntWorkText);
}

void TestCapoUpgrade::start() {
    runAll();
}

void TestCapoUpgrade::runAll() {
    for (int run = 0; run < runs; ++run) {
        openSafes();
        rareCounter = 0;
        capoList = {};
    }
    std::string failures;
    for (const int failed : failedList)
        failures += std::to_string(failed) + "\n";

    // The labels show what the last run left.
    if (testTextLeg) testTextLeg->setText(upgradeLog);
    if (workText) workText->setText(std::to_string(workedCounter));
    if (didntWorkText) didntWorkText->setText(std::to_string(didntWorkCounter));
    if (whereDidntWorkText) whereDidntWorkText->setText(whereDidntWorkText->text() + failures);
    SimulatorReport::publish({upgradeLog, std::to_string(workedCounter), std::to_string(didntWorkCounter), failures});
}

void TestCapoUpgrade::addCapoCard() {
    ++capoList.at(static_cast<std::size_t>(engine::random().range(0, capos)));
}

void TestCapoUpgrade::openSafes() {
    for (int card = 0; card < cardsPerRun; ++card) {
        // Cards 0, 10 and so on up to 160 skip the draw, so 17 of the 170 go to a capo for
        // certain.
        const bool isGuaranteed = card % guaranteedEvery == 0;
        if (!isGuaranteed && drawPercent() <= rareShare)
            ++rareCounter;
        else
            addCapoCard();
    }
    // Only whole tens are exchanged: 137 rares give 13 more capo cards, and the other 7 lapse.
    const int rares = rareCounter;
    rareCounter = rares / raresPerCapoCard;
    for (int exchanged = 0; exchanged < rares / raresPerCapoCard; ++exchanged)
        addCapoCard();

    // The two premise lists cost 6 cards each, so five paid rounds take 12 + 4 * 6 = 36 cards.
    for (int round = 0; round < rounds; ++round) {
        // Round one pays every premise list, the later ones all but the last.
        const std::size_t lists = round == 0 ? premisesList.size() : premisesList.size() - 1;
        if (round > 0) upgradeLog.clear();
        if (!upgradeRound(round, lists)) return;
    }
    if (std::ranges::any_of(capoList, [](int cards) { return cards >= 1; })) ++workedCounter;
}

bool TestCapoUpgrade::upgradeRound(int round, std::size_t lists) {
    // Of equal stocks the first is taken, and since only the others pay, each round of a run finds
    // the same capo.
    const auto upgraded = static_cast<std::size_t>(std::ranges::max_element(capoList) - capoList.begin());
    for (std::size_t list = 0; list < lists; ++list) {
        for (const int price : premisesList[list]) {
            const auto canPay = [&](std::size_t position, int atLeast) {
                return position != upgraded && capoList.at(position) >= atLeast;
            };
            std::size_t payer = 0;
            // Somebody must hold more than the price, yet the payer is the first who holds at
            // least the price. With the others at 2 and 3, a price of 2 passes and empties the
            // first; with 2 and 2 it fails. Passing also guarantees that the payer search below
            // ends.
            const bool anyHasMore =
                std::ranges::any_of(std::views::iota(std::size_t{0}, capoList.size()),
                                    [&](std::size_t position) { return canPay(position, price + 1); });
            if (!anyHasMore) {
                ++failedList.at(static_cast<std::size_t>(round));
                ++didntWorkCounter;
                return false;
            }
            while (!canPay(payer, price))
                ++payer;
            capoList.at(payer) -= price;
        }
    }
    upgradeLog += counts();
    return true;
}

std::string TestCapoUpgrade::counts() const {
    std::string lines;
    for (const int cards : capoList)
        lines += std::to_string(cards) + "\n";
    return lines;
}

} // namespace game
