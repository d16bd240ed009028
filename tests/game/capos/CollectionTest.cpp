/*
 * Checks the capos' own data and the records that keep them. The first half walks the catalogue
 * and pins limits, costs, powers and ability texts by level and star. The second half changes the
 * owned list, the shards or the preferences, restarts through reopen and looks at what came back.
 * Catalogue capos are shared objects, so tests that try out levels or stars on capos not owned
 * work on a copy.
 */
#include "CapoTest.h"
#include "game/capos/cards/CapoAbilityTexts.h"
#include "game/capos/cards/CapoLooks.h"
#include "game/capos/shards/CapoKeyManager.h"
#include "game/capos/stars/StarLevelCalculator.h"
#include "game/fightmodes/FightSystemPersistency.h"
#include "game/foundation/saves/SaveFiles.h"
#include "platform/files/Preferences.h"

#include <set>

namespace game {
namespace {

using Collection = CapoTest;

TEST_F(Collection, EveryCapoHasPicturesTextsAndNumbersUpToItsLastLevel) {
    std::set<std::pair<Rarity, CapoClass>> kinds;
    std::set<ActiveAbility::ActiveAbilityType> actives;
    CapoManager::addAllCapos();
    // At the last star and level no capo may ask for more cards, which the loop relies on below.
    CapoManager::MaxAllCaposToMax();
    ASSERT_EQ(CapoManager::getAmountOfCapos(), 32);

    for (const CapoPtr& each : CapoCatalogue::all()) {
        SCOPED_TRACE(each->assetName);
        EXPECT_TRUE(each->portrait() && each->face());
        engine::instantiate(each->figureTemplate()).destroy();
        EXPECT_GT(each->GetCapoUpgradeCost(10), 0);
        // Health is ten times firepower at any level, so the two number tables have to grow
        // together.
        EXPECT_DOUBLE_EQ(each->firepower * 10, each->maxHealth);
        EXPECT_TRUE(each->getCapoCardsNeededToUpgrade().empty());
        EXPECT_EQ(each->activeAbilityObject.has_value(), each->cardRarity() != Rarity::Rare);
        EXPECT_EQ(each->passiveAbility.has_value(), each->cardRarity() == Rarity::Legendary);
        // Unique capos are left out, because a draw cannot count on them to fill a gap; the nine
        // pairs are three rarities by three classes.
        if (!each->isUnique()) kinds.emplace(each->cardRarity(), each->capoClass);
        if (each->passiveAbility) EXPECT_FALSE(CapoAbilityTexts::GetPassiveSkillText(*each).empty());
        if (!each->activeAbilityObject) continue;
        actives.insert(each->activeAbilityObject->activeAbilityType);
        // A brace left in the sentence would be a place where no number was filled in.
        EXPECT_EQ(CapoAbilityTexts::GetActiveSkillText(*each, 1).find('{'), std::string::npos);
    }
    EXPECT_EQ(kinds.size(), 9U) << "the class safe needs every class in every rarity";
    EXPECT_EQ(actives.size(), 22U);
    EXPECT_EQ(CapoLooks::getCapoClassName(CapoClass::Same), "Fighter");
    EXPECT_THROW(CapoLooks::getClassSprite(CapoClass::None), std::out_of_range);
}

// The skill level-up panel sets the sentence of the level reached beside that of the next one.
TEST_F(Collection, AnAbilitysSentenceTellsItsNextLevelApartWhereItsNumbersGrow) {
    using Type = ActiveAbility::ActiveAbilityType;
    // Their one number is the capo's firepower, which the ability's level leaves as it is.
    const std::set<Type> sameAtEveryLevel = {Type::SelfShield, Type::Revive};
    std::set<Type> tried;
    for (const CapoPtr& each : CapoCatalogue::all()) {
        if (!each->activeAbilityObject) continue;
        const Type type = each->activeAbilityObject->activeAbilityType;
        // Capos may share an ability, so the first one found with a type stands for it.
        if (!tried.insert(type).second) continue;
        // A copy, because setting the level on the catalogue's capo would change it for whoever
        // else holds it.
        Capo fresh = *each;
        fresh.starLevel = 0;
        fresh.level = 1;
        ASSERT_EQ(fresh.GetSkillAbilityLevel(), 1);
        const std::string now = CapoAbilityTexts::GetActiveSkillText(fresh, 0);
        const std::string next = CapoAbilityTexts::GetActiveSkillText(fresh, 1);
        // Checks both ways: a growing ability must read differently at the next level, and the two
        // exceptions must read the same.
        EXPECT_EQ(now == next, sameAtEveryLevel.contains(type)) << engine::enumName(type) << ": " << now;
    }
    EXPECT_EQ(tried.size(), 22U);
}

TEST_F(Collection, RarityAndStarsSetTheLimits) {
    struct Case {
        const char* name;
        // The maximum grows by a fixed step for each star: Gino has 100 + 2 * 40 = 180 with two
        // stars and 100 + 24 * 40 = 1060 with 24. The ability follows the level alone, so Gino
        // with 24 stars at level 1 still has ability level 1.
        int stars, level, maxLevel, skillLevel;
        // One number for each group of cards that the next star asks for; it is empty when the
        // capo has its last star.
        std::vector<int> cardsAsked;
    };
    const Case cases[] = {
        {"Smoky", 0, 20, 20, 1, {1}},        {"Smoky", 1, 40, 40, 1, {}},         {"Evil Enzo", 0, 49, 60, 1, {1}},
        {"Evil Enzo", 1, 50, 80, 2, {1, 1}}, {"Evil Enzo", 2, 100, 100, 3, {}},   {"Gino", 0, 99, 100, 1, {1, 1, 1, 1}},
        {"Gino", 2, 100, 180, 2, {4, 2}},    {"Gino", 5, 300, 300, 3, {3, 4, 2}}, {"Gino", 24, 1, 1060, 1, {16, 14}},
    };
    for (const Case& expected : cases) {
        Capo tried = *capo(expected.name);
        tried.starLevel = expected.stars;
        tried.level = expected.level;
        std::vector<int> asked;
        std::ranges::transform(tried.getCapoCardsNeededToUpgrade(), std::back_inserter(asked), &UpgradeCapo::amount);
        SCOPED_TRACE(testing::Message() << expected.name << " with " << expected.stars);
        EXPECT_EQ(tried.GetCapoMaxLevel(tried.starLevel), expected.maxLevel);
        EXPECT_EQ(tried.GetSkillAbilityLevel(), expected.skillLevel);
        EXPECT_EQ(asked, expected.cardsAsked);
    }
}

TEST_F(Collection, CostsAndPowersGrowByLevel) {
    Capo gino = *capo("Gino");
    // A negative number of levels costs nothing instead of reading before the start of the cost
    // list.
    EXPECT_EQ(gino.GetCapoUpgradeCost(-1), 0);
    // The price of several levels is the sum of their single prices, counted from the capo's
    // present level 1.
    EXPECT_EQ(gino.GetCapoUpgradeCost(3), 10 + 11 + 12);
    EXPECT_EQ(Capo::GetStarLevelBasedOnLevel(99), 0);
    EXPECT_EQ(Capo::GetStarLevelBasedOnLevel(100), 1);
    EXPECT_EQ(Capo::GetCostList().front(), 10);
    EXPECT_GE(Capo::GetHpDictionary().at(Rarity::Rare).size(), 40U);
    EXPECT_GE(Capo::GetHpDictionary().at(Rarity::Epic).size(), 100U);
    EXPECT_DOUBLE_EQ(Capo::GetFpDictionary().at(Rarity::Player).front() * 10,
                     Capo::GetHpDictionary().at(Rarity::Player).front());
    // One entry for each star count from 0 to 25.
    EXPECT_EQ(Capo::GetMaxLevelsForStarLevel().size(), 26U);
    EXPECT_EQ(Capo::GetFactorsForStarLevel().front(), 1);
    gino.level = 26;
    EXPECT_NEAR(gino.getActiveSkillEffectPower(1), 1.25 * std::pow(1.06, 24), 1e-9);
    EXPECT_NEAR(PassiveAbility::getPassiveSkillEffectPower(1, 2000), 27.4097148559, 1e-8);

    const CapoList squad = {capo("Bruno Tessaro"), capo("Leo Marchetti"), capo("Saul Brenner"), capo("Smoky")};
    // The effect is a factor on a base of 1, so 1.02 means two percent more. Smoky is rare and has
    // no passive ability to add.
    EXPECT_DOUBLE_EQ(CapoManager::GetPassiveEffects(squad, false), 1.02);
    EXPECT_DOUBLE_EQ(CapoManager::GetPassiveEffects(squad, true), 1.01);
}

TEST_F(Collection, TheStarMarkDealsEachCardOnce) {
    const CapoPtr gino = own("Gino");
    gino->starLevel = 2;
    own("Rusty Kalnik", 3);
    const CapoPtr secondTank = own("Elise \"The Butcher\" Grey", 2);
    own("Evil Enzo", 9);
    // Gino's third star asks for 4 cards and 2 more, 6 in all. Rusty's 3 and Elise's 2 make 5, and
    // Enzo's 9 fit neither group. Counting a card for both groups would wrongly let this pass.
    EXPECT_FALSE(StarLevelCalculator::hasEnoughCardsToUpgrade(*gino));

    // This is the sixth card: Vito's one joins Rusty's 3 for the group of four, and Elise's 2 fill
    // the other.
    CapoManager::getPlayerCapo()->amount = 1;
    EXPECT_TRUE(StarLevelCalculator::hasEnoughCardsToUpgrade(*gino));
    // The check only deals the cards out on paper; nothing may be spent by asking.
    EXPECT_EQ(secondTank->amount, 2);
}

TEST_F(Collection, ANicknameFromTheRosterKeepsBothCaposApart) {
    CapoManager::setPlayerCapoName("Gino");
    CapoManager::setPlayerCapoClass(CapoClass::Buffer);
    CapoManager::getPlayerCapo()->level = 7;
    // The player's capo has the same name by now, so ownership must not be judged by name alone:
    // the roster's Gino is still new, and only the second grant is a spare card.
    EXPECT_TRUE(CapoManager::grant(capo("Gino")).isNew);
    EXPECT_FALSE(CapoManager::grant(capo("Gino")).isNew);

    reopen();
    ASSERT_EQ(CapoManager::getAmountOfCapos(), 2);
    const Capo& player = *CapoManager::getPlayerCapo();
    EXPECT_EQ(std::tuple(player.level, player.amount, player.capoClass), std::tuple(7, 0, CapoClass::Buffer));
    EXPECT_EQ(player.activeAbilityObject->activeAbilityType, ActiveAbility::ActiveAbilityType::FlashGrenade);
    // The name finds the roster's capo, not the player's, which keeps its level 7.
    EXPECT_EQ(std::pair(capo("Gino")->level, capo("Gino")->amount), std::pair(1, 1));
    EXPECT_EQ(CapoManager::totalAmountOfOwnedCapos, 2);
}

TEST_F(Collection, ShardsAndOffersFollowANewNickname) {
    // Shards and offers refer to a capo by name, so a new nickname has to be carried into both, or
    // they would point to nobody.
    CapoKeyManager::addCapoKey({"Vito", 40});
    CapoKeyManager::store().fightSystemShopOffers = {{FightSystemShopOffer::OfferTypes::CapoShard, 5, 0, 125, "Vito"}};
    CapoManager::setPlayerCapoName("Carla");

    reopen();
    EXPECT_EQ(CapoKeyManager::store().capoKeySave.at(0).capo, "Carla");
    EXPECT_EQ(CapoKeyManager::store().fightSystemShopOffers.at(0).capo, "Carla");
    EXPECT_EQ(CapoManager::getAmountOfCapos(), 1);
}

TEST_F(Collection, ARecordOfAnUnknownCapoIsKeptButNotOwnedAndAnEarlierNicknameIsLeftOutOfTheNextWrite) {
    std::vector<CapoSave> records = CapoManager::getSavedCapoList();
    records.push_back({.name = "Nobody", .level = 9});
    // The rarity marks this as a player's own capo, while its name is not the present nickname.
    // That sets it apart from the unknown record above.
    records.push_back({.name = "Old Nickname", .level = 3, .rarity = Rarity::Player});
    CapoManager::SetOwnedCapoList(records);
    FightSystemPersistency::saveToJson();

    reopen();
    EXPECT_EQ(CapoManager::getAmountOfCapos(), 1);
    // Vito and Nobody remain: the unknown record keeps its level without counting as owned.
    ASSERT_EQ(CapoManager::getSavedCapoList().size(), 2U);
    EXPECT_EQ(CapoManager::getSavedCapoList().back().name, "Nobody");
    EXPECT_EQ(CapoManager::getSavedCapoList().back().level, 9);
    EXPECT_EQ(SaveFiles::takeUntoldTrouble(), std::nullopt);
}

TEST_F(Collection, AGearCardKnowsItsWearer) {
    const auto card = std::make_shared<GearCard>();
    card->cardName = "cardWC1";
    EXPECT_EQ(CapoManager::getEquippedCapo(*card), "None");
    own("Smoky")->gearCards = {card};
    // The call to own saved Smoky before the card was put on, so the saved list has to be brought
    // up to date again. It holds only the card's name.
    CapoManager::updatedSavedCapoList();
    EXPECT_EQ(CapoManager::getEquippedCapo(*card), "Smoky");
    EXPECT_EQ(CapoManager::getSavedCapoList().back().gearCards, std::vector<std::string>{"cardWC1"});
}

TEST_F(Collection, TheDevelopersArenaLendsEveryCapoWithoutSavingThem) {
    CapoManager::SetUpTestEnvironment({std::make_shared<Capo>()});
    // The 32 capos of the game and the one passed in.
    EXPECT_EQ(CapoManager::getAmountOfCapos(), 33);
    reopen();
    EXPECT_EQ(CapoManager::getAmountOfCapos(), 1);
}

TEST_F(Collection, TheFirstPurchasesCapoComesOnce) {
    platform::preferences().setInt("BrunoTessaro", 1);
    reopen();
    // The preference is still set at the second start. A second grant would be a spare card and
    // make cardsHeld 3.
    reopen();
    EXPECT_TRUE(CapoManager::CheckIfCapoAlreadyOwned(*capo("Bruno Tessaro")));
    EXPECT_EQ(cardsHeld(), 2);
}

} // namespace
} // namespace game
