// The balancing simulator's operations that its scripted run does not call: upgrades, gear packs and reports. They
// follow the simulator's own rules, which are not quite the game's.

#include "engine/base/CsvTable.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Random.h"
#include "engine/graphics/Text.h"
#include "engine/scenefile/Assets.h"
#include "game/capos/safes/SafeRarityTypes.h"
#include "game/devtools/simulators/BalancingSimulator.h"
#include "game/devtools/simulators/Draws.h"
#include "game/fight/lineups/EnemyCapo.h"
#include "game/fight/lineups/FightLevelManager.h"
#include "game/foundation/util/VexLogger.h"
#include "game/gear/collection/GearData.h"
#include "game/gear/collection/LevelCalculator.h"
#include "game/gear/packs/GearPack.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game {

namespace {

using Rarity = Capo::CapoRarityType;
using GearRarity = GearCard::Rarity;
using Type = GearCard::GearCardType;
using DraftedCards = std::map<GearRarity, std::vector<GearCard>>;

// Chapter 3 stands at index 0 of the tables by chapter, so this is subtracted before each lookup.
constexpr int firstChapter = 3;
constexpr int firstChapterWithGearPacks = 13;
constexpr int perMille = 1000;
constexpr float nearTargetShare = 0.9F;
// Start value for the search for the smallest amount. The largest pack holds 99 cards, so no
// drafted amount exceeds it.
constexpr int smallestAmountSeen = 100;

// The order must match the columns of chancesInPack, as rarityFromValue uses one index for both.
constexpr std::array gearRarities{GearRarity::Common, GearRarity::Rare, GearRarity::Epic, GearRarity::Legendary};

int cardsInPack(GearRarity pack) {
    switch (pack) {
    case GearRarity::Common: return 12;
    case GearRarity::Rare: return 21;
    case GearRarity::Epic: return 51;
    case GearRarity::Legendary: return 99;
    }
    // Reached only by a value outside the enum, which then stands for a pack without cards.
    return 0;
}

/// Per mille, in the order of `gearRarities`.
std::array<int, 4> chancesInPack(GearRarity pack) {
    switch (pack) {
    case GearRarity::Common: return {900, 90, 9, 1};
    case GearRarity::Rare: return {750, 200, 45, 5};
    case GearRarity::Epic: return {500, 300, 190, 10};
    case GearRarity::Legendary: return {250, 450, 250, 50};
    }
    // All chances are zero here, so the sum check in draftGearCards fails and the pack stays
    // empty.
    return {};
}

// Walks up the running sum of the chances until it reaches the value, which runs from 1 to 1000.
// In a common pack, 1 to 900 gives Common, 901 to 990 Rare, 991 to 999 Epic and 1000 Legendary.
GearRarity rarityFromValue(const std::array<int, 4>& chances, int value) {
    int sum = 0;
    for (std::size_t index = 0; index < chances.size(); ++index) {
        sum += chances[index];
        if (sum >= value) return gearRarities.at(index);
    }
    // Only a value above the sum of the chances gets here; with chances that add up to 1000 and
    // draws up to 1000 that cannot happen.
    VexLogger::Error(fmt::format("getRarityFromValue() Didnt found Rarity for random number = {}", value));
    return GearRarity::Common;
}

/// The game's base cards of one rarity, in catalogue order.
std::vector<GearCard> baseCardsOf(GearRarity rarity) {
    std::vector<GearCard> cards;
    std::ranges::copy_if(GearData::GetAllGearCards(), std::back_inserter(cards),
                         [rarity](const GearCard& card) { return card.gearCardRarity == rarity; });
    return cards;
}

/// The rarity whose cards make up for a pack that lacks its own.
GearRarity donorFor(GearRarity missing, const DraftedCards& drafted) {
    // Each rarity needs an entry in the map, even an empty one, because at() throws on an absent
    // key. The choice goes from Common upwards past the missing rarity, and Legendary is the
    // unchecked last resort, so the caller still tests whether the donor has cards.
    const auto has = [&drafted](GearRarity rarity) { return !drafted.at(rarity).empty(); };
    switch (missing) {
    case GearRarity::Common:
        return has(GearRarity::Rare)   ? GearRarity::Rare
               : has(GearRarity::Epic) ? GearRarity::Epic
                                       : GearRarity::Legendary;
    case GearRarity::Rare:
        return has(GearRarity::Common) ? GearRarity::Common
               : has(GearRarity::Epic) ? GearRarity::Epic
                                       : GearRarity::Legendary;
    case GearRarity::Epic:
        return has(GearRarity::Common) ? GearRarity::Common
               : has(GearRarity::Rare) ? GearRarity::Rare
                                       : GearRarity::Legendary;
    case GearRarity::Legendary:
        return has(GearRarity::Common) ? GearRarity::Common
               : has(GearRarity::Rare) ? GearRarity::Rare
               : has(GearRarity::Epic) ? GearRarity::Epic
                                       : GearRarity::Legendary;
    }
    return GearRarity::Legendary;
}

// Returns the first card with amount 1, as nothing can be smaller; otherwise the last among
// equally small ones. Amounts 3, 1, 1 give index 1, while 3, 2, 2 give index 2. An empty list also
// gives 0, so the caller must rule that out before using the index.
std::size_t indexWithSmallestAmount(const std::vector<GearCard>& cards) {
    int smallest = smallestAmountSeen;
    std::size_t chosen = 0;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        if (cards[index].amount == 1) return index;
        if (cards[index].amount <= smallest) {
            smallest = cards[index].amount;
            chosen = index;
        }
    }
    return chosen;
}

// A player card may pay for a legendary premise, but a legendary card does not pay for a premise
// that asks for Player.
bool raritiesMatch(Rarity premise, Rarity card) {
    return premise == card || (premise == Rarity::Legendary && card == Rarity::Player);
}

// The sameCapo flag outranks the rest: only the name counts then, not rarity or class. Otherwise
// Same asks for the rarity and the upgraded capo's class, None for the rarity alone, and a premise
// naming any other class accepts no card.
bool qualifies(const Capo& card, const Capo& upgraded, const UpgradeCapo& premise) {
    if (premise.sameCapo) return card.fullName == upgraded.fullName;
    if (premise.capoClass == Capo::CapoClass::Same)
        return raritiesMatch(premise.capoRarityType, card.capoRarityType) && card.capoClass == upgraded.capoClass;
    if (premise.capoClass == Capo::CapoClass::None) return raritiesMatch(premise.capoRarityType, card.capoRarityType);
    return false;
}

// Largest premise first. The order matters because the premises draw on the same cards, and the
// check and the actual upgrade both take it from here.
std::vector<UpgradeCapo> premisesOf(const Capo& capo) {
    std::vector<UpgradeCapo> premises = capo.getCapoCardsNeededToUpgrade();
    std::ranges::stable_sort(premises, std::greater{}, &UpgradeCapo::amount);
    return premises;
}

std::string truth(bool value) {
    return value ? "True" : "False";
}

} // namespace

// At the maximum for the present star level neither bullets nor level change. As that maximum is
// asked for by star level, a new star can make room for further levels.
void test::OnUpgradeButtonClicked(Capo& capo) {
    if (capo.level == capo.GetCapoMaxLevel(capo.starLevel)) {
        VexLogger::Info("Overleveld");
        return;
    }
    bullets -= capo.GetCapoUpgradeCost(1);
    ++capo.level;
}

// Pays for a premise by lowering the amounts of the cards in the given list itself. Whether this
// is a trial or a real payment therefore depends on the list: clones for a trial, ownedCapos for
// spending. Cards taken are not given back when the premise falls short; the caller learns of that
// from the size of the result.
CapoList test::premiseFulfilled(const Capo& capo, const CapoList& caposAvailable, const UpgradeCapo& premise) {
    CapoList taken;
    for (const CapoPtr& card : caposAvailable) {
        if (card->amount < 1 || !qualifies(*card, capo, premise)) continue;
        for (int copy = 0; copy < premise.amount && card->amount > 0; ++copy) {
            // One entry per copy, so a capo that pays with two cards appears twice.
            taken.push_back(card);
            --card->amount;
        }
        if (static_cast<int>(taken.size()) >= premise.amount) break;
    }
    return taken;
}

// Only the order is new: the pointers lead to the same capos as ownedCapos, so a change to an
// amount through this list changes the collection. Capos with amount 0 stay in.
CapoList test::getCaposWithAmount() const {
    CapoList sorted = ownedCapos;
    std::ranges::stable_sort(sorted, std::greater{}, [](const CapoPtr& capo) { return capo->amount; });
    return sorted;
}

// Copies just what qualifies and premiseFulfilled read: name, rarity, class and amount. Other
// fields keep their defaults, so the clones serve for a trial payment and not as full capos.
CapoList test::createCloneOfAvailableCapoList() const {
    CapoList clones;
    for (const CapoPtr& capo : getCaposWithAmount()) {
        auto clone = std::make_shared<Capo>();
        clone->fullName = capo->fullName;
        clone->capoRarityType = capo->capoRarityType;
        clone->amount = capo->amount;
        clone->capoClass = capo->capoClass;
        clones.push_back(std::move(clone));
    }
    return clones;
}

bool test::hasEnoughCardsToUpgrade(const Capo& capo) const {
    // One set of clones serves all premises, so a card taken for one is gone for the next. If a
    // single capo with 3 copies qualifies for two premises of 2, the first leaves 1 and the answer
    // is no.
    const CapoList dryRun = createCloneOfAvailableCapoList();
    return std::ranges::all_of(premisesOf(capo), [&](const UpgradeCapo& premise) {
        return static_cast<int>(premiseFulfilled(capo, dryRun, premise).size()) >= premise.amount;
    });
}

// Spends from the real collection and raises the star whatever premiseFulfilled returns, so
// hasEnoughCardsToUpgrade must have said yes beforehand.
void test::upgradeStarCapo(Capo& capo) {
    for (const UpgradeCapo& premise : premisesOf(capo))
        premiseFulfilled(capo, ownedCapos, premise);
    ++capo.starLevel;

    const bool isLegendaryGrade = capo.capoRarityType == Rarity::Legendary || capo.isPlayer();
    const bool isListed =
        std::ranges::count(caposToUpgrade, capo.fullName, [](const CapoPtr& entry) { return entry->fullName; }) > 0;
    // Searches by address, as the list needs the shared pointer and only a reference is at hand. A
    // capo from outside the collection gets its star but is not listed.
    const auto owned = std::ranges::find(ownedCapos, &capo, &CapoPtr::get);
    // The list takes legendary capos and the player, each name once, and stops growing at five
    // entries.
    if (isLegendaryGrade && caposToUpgrade.size() <= 4 && !isListed && owned != ownedCapos.end())
        caposToUpgrade.push_back(*owned);
}

void test::openGearPack(GearRarity rarity) {
    addNewGearCards(draftGearCards(rarity));
}

// Draws a rarity for each card of the pack first, then the cards within each rarity, and merges
// repeats into one entry with an amount. A pack that came out without its own rarity gets one such
// card in exchange for an entry of another rarity. Nothing is added to the collection here;
// addNewGearCards does that.
std::map<GearRarity, std::vector<GearCard>> test::draftGearCards(GearRarity packRarity) const {
    const std::array<int, 4> chances = chancesInPack(packRarity);
    DraftedCards drafted;
    if (std::accumulate(chances.begin(), chances.end(), 0) != perMille) return drafted;

    std::map<GearRarity, int> counts;
    // The upper bound of range is exclusive, hence the plus one that lets 1000 be drawn.
    for (int card = 0; card < cardsInPack(packRarity); ++card)
        ++counts[rarityFromValue(chances, engine::random().range(1, perMille + 1))];

    for (const GearRarity rarity : {GearRarity::Legendary, GearRarity::Epic, GearRarity::Rare, GearRarity::Common}) {
        std::vector<GearCard> base = baseCardsOf(rarity);
        std::vector<std::string> names;
        std::map<std::string, int> tally;
        for (int draw = 0; draw < counts[rarity]; ++draw) {
            const std::string& name = base.at(engine::random().index(base.size())).cardName;
            // The name is noted at its first draw only, which keeps the entries unique and in
            // order of first appearance. Draws A, B, A give A with amount 2, then B with amount 1.
            if (tally[name]++ == 0) names.push_back(name);
        }
        // Creates the entry even when no card of this rarity was drawn, which donorFor relies on.
        std::vector<GearCard>& cards = drafted[rarity];
        for (const std::string& name : names) {
            GearCard card = *std::ranges::find(base, name, &GearCard::cardName);
            card.amount = tally[name];
            cards.push_back(std::move(card));
        }
    }

    // In a legendary pack, for example, each of the 99 cards has a 5 percent chance of being
    // legendary, so none may turn up.
    if (drafted[packRarity].empty()) {
        std::vector<GearCard>& donor = drafted[donorFor(packRarity, drafted)];
        // Removes the whole entry with all its copies, which is why the one with the smallest
        // amount is chosen.
        if (!donor.empty()) donor.erase(donor.begin() + static_cast<std::ptrdiff_t>(indexWithSmallestAmount(donor)));
        const std::vector<GearCard> base = baseCardsOf(packRarity);
        drafted[packRarity] = {base.at(engine::random().index(base.size()))};
    }
    return drafted;
}

void test::addNewGearCards(const std::map<GearRarity, std::vector<GearCard>>& cards) {
    for (const auto& [rarity, list] : cards) {
        for (const GearCard& card : list)
            setNewOwnedGearCards(card.id, card.amount);
    }
}

// Adds the amount to a held card, or takes the base card into the collection first. An id that the
// catalogue does not know is ignored.
void test::setNewOwnedGearCards(int id, int amount) {
    GearCardPtr owned = getCardfromOwnedList(id);
    if (!owned) {
        owned = GearData::getBaseGearCardById(id);
        if (!owned) return;
        ownedGearCards.push_back(owned);
    }
    // New and held cards both go through the level calculation, so a first draw of several copies
    // counts in full.
    LevelCalculator::setLevelUpsFromAmount(owned, amount);
}

std::shared_ptr<GearCard> test::getCardfromOwnedList(int id) const {
    const auto found = std::ranges::find(ownedGearCards, id, &GearCard::id);
    return found != ownedGearCards.end() ? *found : nullptr;
}

void test::handleGearPackLevelUp(GearPack& gearPack) {
    // The test is for equality, so the count has to rise one at a time with a check after each
    // step. The count then starts again from zero for the next stage.
    if (gearPack.amount != gearPack.getAmountNeededForNextStage()) return;
    gearPack.amount = 0;
    ++gearPack.level;
}

// Takes off the old gear first, so that those cards are free again and can be chosen anew. The
// capo then gets at most one card of each type, and a type without a free card is left out.
void test::onEquipGearButtonClicked(Capo& capo) {
    for (const GearCardPtr& worn : capo.gearCards)
        worn->isUsed = false;
    capo.gearCards.clear();
    if (getAllUnusedGearCards().empty()) return;

    for (const Type type : {Type::Weapon, Type::Accessory, Type::Outfit}) {
        const std::vector<GearCardPtr> free = getAllUnusedCardsSortedByFactor(type);
        if (free.empty()) continue;
        // The capo and the collection share the card, so this mark keeps it from being given to
        // another capo as well.
        free.front()->isUsed = true;
        capo.gearCards.push_back(free.front());
    }
}

std::vector<std::shared_ptr<GearCard>> test::getAllUnusedGearCards() const {
    std::vector<GearCardPtr> unused;
    std::ranges::copy_if(ownedGearCards, std::back_inserter(unused),
                         [](const GearCardPtr& card) { return !card->isUsed; });
    return unused;
}

std::vector<std::shared_ptr<GearCard>> test::getAllUnusedCardsSortedByFactor(Type type) const {
    std::vector<GearCardPtr> unused;
    std::ranges::copy_if(ownedGearCards, std::back_inserter(unused),
                         [type](const GearCardPtr& card) { return !card->isUsed && card->gearCardType == type; });
    std::ranges::stable_sort(unused, {}, [](const GearCardPtr& card) { return card->getGearCardFactor(); });
    return unused;
}

// Lists the packs whose needed level lies above the previous chapter's average and not above this
// chapter's. With averages 40 and 60 and needed levels 30, 50, 60 and 70, the result is indexes 1
// and 2. The chapter must be at least 4, as the entry before it is read too.
std::vector<int> test::getCardPacksIndexes() const {
    const auto chapterIndex = static_cast<std::size_t>(chapterCounter - firstChapter);
    const int now = averagelegendarylevel.at(chapterIndex);
    const int before = averagelegendarylevel.at(chapterIndex - 1);
    std::vector<int> unlocked;
    // Stops at the first level not yet reached, which relies on the needed levels being in
    // ascending order.
    for (std::size_t index = 0; index < gearPackLevelNeeded.size() && now >= gearPackLevelNeeded[index]; ++index) {
        if (before < gearPackLevelNeeded[index]) unlocked.push_back(static_cast<int>(index));
    }
    return unlocked;
}

int test::getCardPacksToOpen() const {
    // Answers before the tables are read, so early chapters, chapter 3 included, cause no lookup.
    if (chapterCounter < firstChapterWithGearPacks) return 0;
    return static_cast<int>(getCardPacksIndexes().size());
}

Capo::CapoRarityType test::getRandomCapoCardRarityType(int chestRarityType) {
    struct Shares {
        double legendary, epic, rare;
    };
    Shares shares{};
    // An unlisted safe keeps shares of zero, fails the sum check below and gives Rare without a
    // draw.
    switch (static_cast<SafeRarityTypes>(chestRarityType)) {
    case SafeRarityTypes::NormalSafe: shares = {4, 43, 53}; break;
    case SafeRarityTypes::RareSafe: shares = {1, 11, 88}; break;
    case SafeRarityTypes::LegendarySafe: shares = {16, 84, 0}; break;
    default: break;
    }
    if (std::abs(shares.legendary + shares.epic + shares.rare - 100) > 0.001) return Rarity::Rare;
    const double draw = drawPercent();
    // The shares are stacked with Rare at the bottom. For the normal safe, a draw of 53 is still
    // Rare, 60 is Epic and 97, above 53 + 43, is Legendary.
    if (draw <= shares.rare) return Rarity::Rare;
    return draw <= shares.rare + shares.epic ? Rarity::Epic : Rarity::Legendary;
}

// Shows up to five capos in the present order of the list. Unlike compareLevels and getEndResult
// it does not sort first. Each line ends with a line break, so callers can append directly.
std::string test::getCapoStats() const {
    std::string lines;
    for (std::size_t position = 0; position < std::min<std::size_t>(5, ownedCapos.size()); ++position) {
        const Capo& capo = *ownedCapos[position];
        lines += fmt::format("{}|{}|{}|{}\n", capo.level, capo.fullName, engine::enumName(capo.capoRarityType),
                             capo.starLevel);
    }
    return lines;
}

// Sets the mean level of the best five against the chapter's target. It also changes state: the
// collection gets sorted, and past chapter 18 each call adds to the counters, so calling it twice
// counts the chapter twice.
std::string test::compareLevels() {
    sortOwnedCapos();
    const int meanLevel = legendaryGradeOfBestFive().second;
    const int target = averageCapoLevels.at(static_cast<std::size_t>(chapterCounter - firstChapter)).at(2);
    if (chapterCounter > 18) {
        const bool above = target < meanLevel;
        // Near means above nine tenths of the target. With target 100, a mean of 95 is near but
        // not above; a mean of exactly 100 is not above either, as both comparisons are strict.
        const bool near = static_cast<float>(target) * nearTargetShare < static_cast<float>(meanLevel);
        if (above) ++result1Counter;
        if (near) ++result2Counter;
        // The label is optional: without it the counters still advance.
        if (resultText)
            resultText->setText(resultText->text() +
                                fmt::format("Chapter: {}\n{}\n{}\n\n", chapterCounter, truth(above), truth(near)));
        ++countedChapters;
    }
    return fmt::format("{}|{}\n", meanLevel, target);
}

std::string test::getEndResult() {
    sortOwnedCapos();
    std::string report;
    const std::size_t listed = std::min<std::size_t>(5, ownedCapos.size());
    for (std::size_t position = 0; position < listed; ++position) {
        const Capo& capo = *ownedCapos[position];
        report += fmt::format("{} {} {}\n", capo.fullName, capo.level, capo.starLevel);
    }
    int epicCards = 0;
    int legendaryCards = 0;
    for (std::size_t position = 6; position < ownedCapos.size(); ++position) {
        if (ownedCapos[position]->capoRarityType == Rarity::Epic) epicCards += ownedCapos[position]->amount;
        if (ownedCapos[position]->capoRarityType == Rarity::Legendary) legendaryCards += ownedCapos[position]->amount;
    }
    const bool allLegendaryGrade =
        std::all_of(ownedCapos.begin(), ownedCapos.begin() + static_cast<std::ptrdiff_t>(listed),
                    [](const CapoPtr& capo) { return capo->capoRarityType == Rarity::Legendary || capo->isPlayer(); });
    // The check for an empty list is needed because all_of holds for an empty range. The
    // comparison is added only if each listed capo is legendary or the player, and it brings its
    // counting along.
    if (listed > 0 && allLegendaryGrade) report += compareLevels();
    return report + fmt::format("Rare: {}\nLegendary: {}\n{}\n", epicCards, legendaryCards, bullets);
}

// The counter is used directly as the position in the story's fights, starting from 0; one outside
// the list makes at() throw.
double test::getEnemyCapoHp(int counter) {
    const LineUp lineUp = FightLevelManager::GetStoryFightEnemyCapoList().at(static_cast<std::size_t>(counter));
    return std::accumulate(lineUp.begin(), lineUp.end(), 0.0,
                           [](double sum, const EnemyCapo& enemy) { return sum + enemy.hp; });
}

double test::getEnemyCapoFirePower(int counter) {
    const LineUp lineUp = FightLevelManager::GetStoryFightEnemyCapoList().at(static_cast<std::size_t>(counter));
    // The start value 0.0 keeps the sum in double, and the total is then doubled, which the health
    // total is not.
    return 2 * std::accumulate(lineUp.begin(), lineUp.end(), 0.0,
                               [](double sum, const EnemyCapo& enemy) { return sum + enemy.firePower; });
}

// Appends to the static list shared by all users and does not empty it, so a caller who wants a
// fresh set clears it first.
void test::LoadValuesFromCsv() {
    for (const engine::CsvRow& row : engine::readTable("fight/PassiveScalingExport.csv"))
        factorsForPassiveAbilities.push_back(row.number(1));
}

} // namespace game
