/*
 * Owns the player's gear in memory and keeps it in step with the gear file. Access goes through
 * owned(), which loads the file the first time and afterwards returns the same Collection. Packs
 * and quest upgrades change that Collection, recompute the bonuses from the quest stages and then
 * write everything back. The lookups hand out shared pointers to the owned cards themselves, so a
 * change made through one changes the collection, but reaches the file only with the next
 * saveGearCards.
 */
#include "game/gear/collection/GearManager.h"

#include "engine/Engine.h"
#include "engine/base/State.h"
#include "game/foundation/saves/SaveFiles.h"
#include "game/foundation/util/VexLogger.h"
#include "game/gear/collection/GearData.h"
#include "game/gear/collection/GearSaveData.h"
#include "game/gear/collection/LevelCalculator.h"
#include "game/gear/packs/DraftGearsController.h"
#include "game/gear/packs/GearCardsDisplay.h"
#include "game/story/QuestReport.h"

namespace game {
namespace {

// Its defaults are the state of a new player: no cards, the first quests and a neutral factor of 1
// for each type.
struct Collection {
    GearCardList cards;
    std::vector<GearQuest> quests = GearQuest::instantiaFirstGearQuests();
    std::array<double, 3> bonusByType{1, 1, 1};
};

// Must not call anything that goes through owned(), because the Collection is not stored until
// this returns and the call would start the load again.
Collection addAllOwnedGearCards() {
    Collection loaded;
    const auto record = SaveFiles::LoadFromJSon<GearSaveData>(FileType::GearCards);
    if (!record) return loaded;

    for (const GearSaveCardData& entry : record->gearSaveCardList) {
        // The file supplies only the id and the player's progress; rarity, type and ability come
        // from the catalogue. The pointer is used untested, relying on GearSaveData::afterLoad to
        // refuse unknown ids.
        const GearCardPtr card = GearData::getBaseGearCardById(entry.id);
        // A file may hold a level past the card's table, or a debt of copies.
        card->amount = std::max(entry.amount, 0);
        card->level = std::clamp(entry.level, 0, LevelCalculator::lastLevel(card->gearCardRarity));
        card->isUsed = entry.isUsed;
        loaded.cards.push_back(card);
    }
    // Only the stage is taken from the file. A quest that the file lacks keeps its starting stage,
    // and a saved quest without a match here is dropped.
    for (GearQuest& quest : loaded.quests) {
        const auto saved = std::ranges::find_if(record->gearQuests, std::bind_front(&GearQuest::isSame, quest));
        if (saved != record->gearQuests.end()) quest.stage = saved->stage;
    }
    // The type's numeric value is the index into this array, so the order must be that of
    // GearCardType.
    loaded.bonusByType = {record->weaponBonus, record->outfitBonus, record->accessoryBonus};
    return loaded;
}

auto& loadedCollection = engine::state<std::optional<Collection>>();

Collection& owned() {
    if (!loadedCollection) loadedCollection = addAllOwnedGearCards();
    return *loadedCollection;
}

} // namespace

const GearCardList& GearManager::GetAllOwnedGearCards() {
    return owned().cards;
}

GearCardPtr GearManager::getCardfromOwnedList(int id) {
    const auto found = std::ranges::find(owned().cards, id, &GearCard::id);
    return found == owned().cards.end() ? nullptr : *found;
}

// The result follows the order of the collection, not of the names. A name given twice yields the
// same pointer twice. If A is owned and B is not, the list A, A, B returns two entries for three
// names, which is logged, and the shorter list is still returned.
GearCardList GearManager::getGearCardsByName(const std::vector<std::string>& nameList) {
    GearCardList found;
    for (const GearCardPtr& card : owned().cards) {
        found.insert(found.end(), static_cast<std::size_t>(std::ranges::count(nameList, card->cardName)), card);
    }
    if (found.size() != nameList.size()) VexLogger::Error("Return List Count is not equal to input List Count");
    return found;
}

GearCardList GearManager::getAllUnusedGearCards() {
    GearCardList cards = owned().cards;
    std::erase_if(cards, [](const GearCardPtr& card) { return card->isUsed; });
    return cards;
}

GearCardList GearManager::getAllUnusedCardsSortedByFactor(Type type) {
    GearCardList cards = getAllUnusedGearCards();
    std::erase_if(cards, [type](const GearCardPtr& card) { return card->gearCardType != type; });
    // Strongest first; cards with equal factors stay in the order obtained.
    std::ranges::stable_sort(cards, std::greater(), &GearCard::getGearCardFactor);
    return cards;
}

std::vector<GearCard> GearManager::getAllNotOwnedGearCards() {
    std::vector<GearCard> cards = GearData::GetAllGearCards();
    std::erase_if(cards, [](const GearCard& card) { return getCardfromOwnedList(card.id) != nullptr; });
    return cards;
}

GearCardPtr GearManager::GetBestCardOfRarityAndGearType(Type type, Rarity rarity) {
    GearCardPtr best;
    for (const GearCardPtr& card : owned().cards) {
        if (card->gearCardType != type || card->gearCardRarity != rarity) continue;
        // The strict comparison keeps the card obtained earlier when levels are equal. With no
        // match the result is null.
        if (!best || card->level > best->level) best = card;
    }
    return best;
}

std::vector<GearManager::DrawnCard> GearManager::addPack(Rarity rarity) {
    std::vector<DrawnCard> known;
    std::vector<DrawnCard> fresh;
    for (const GearCard& drawn : DraftGearsController::draftGearCards(rarity)) {
        // The copy is taken before setNewOwnedGearCards raises the card, since the display needs
        // the old level and amount. If a pack lists the same new card twice, the second entry
        // counts as known, because the first has already been added.
        if (const GearCardPtr before = getCardfromOwnedList(drawn.id))
            known.push_back({*before, drawn.amount});
        else
            fresh.push_back({*GearData::getBaseGearCardById(drawn.id), drawn.amount});
        setNewOwnedGearCards(drawn.id, drawn.amount);
    }
    setAllGearBonus();
    saveGearCards();
    known.insert(known.end(), fresh.begin(), fresh.end());
    return known;
}

void GearManager::draftCardPack(Rarity rarity) {
    GearCardsDisplay::open(rarity, addPack(rarity));
    QuestReport::special(TaskType::SPECIAL_OPEN_CARDPACK);
}

// A new card is noted as upgraded even if it gains no level. All its copies, the first included,
// then count towards its levels.
void GearManager::setNewOwnedGearCards(int id, int amount) {
    GearCardPtr card = getCardfromOwnedList(id);
    if (!card) {
        card = GearData::getBaseGearCardById(id);
        if (!card) return;
        owned().cards.push_back(card);
        LevelCalculator::noteUpgrade(card);
    }
    LevelCalculator::setLevelUpsFromAmount(card, amount);
}

void GearManager::saveGearCards() {
    GearSaveData record{.gearQuests = owned().quests,
                        .weaponBonus = getWeaponGearBonus(),
                        .outfitBonus = getOutfitGearBonus(),
                        .accessoryBonus = getAccessoryGearBonus()};
    for (const GearCardPtr& card : owned().cards) {
        record.gearSaveCardList.push_back({card->id, card->cardName, card->amount, card->level, card->isUsed});
    }
    SaveFiles::SaveToJSon(FileType::GearCards, record);
}

const std::vector<GearQuest>& GearManager::GetAllGearQuests() {
    return owned().quests;
}

// The argument only identifies the quest; the one held in the collection is raised. The bonuses
// must be recomputed before the save, as the file stores them beside the stages.
void GearManager::upgradeGearQuest(const GearQuest& quest) {
    for (GearQuest& held : owned().quests) {
        if (held.isSame(quest)) BonusCalculaterGearQuest::UpgradeGearQuest(held, owned().cards);
    }
    setAllGearBonus();
    saveGearCards();
}

bool GearManager::isAnyCardUpgradable() {
    return BonusCalculaterGearQuest::CheckIfAnyCardUpgradable(owned().quests, owned().cards);
}

int GearManager::GetTotalStageForQuest(Type type) {
    return BonusCalculaterGearQuest::GetBonusValueForGearCardType(owned().quests, type);
}

double GearManager::getGearBonus(Type type) {
    return owned().bonusByType.at(static_cast<std::size_t>(type));
}

void GearManager::setAllGearBonus() {
    for (const Type type : engine::enumValues<Type>()) {
        setGearBonus(type);
    }
}

void GearManager::setGearBonus(Type type) {
    // Seven stages give 1 + 7 / 100.0 = 1.07. The divisor is a double because integer division
    // would drop the bonus.
    owned().bonusByType.at(static_cast<std::size_t>(type)) = 1 + GetTotalStageForQuest(type) / 100.0;
}

void GearManager::addAllGearCardsForTesting() {
    // The loop runs over a separate list of copies, so adding to the collection does not disturb
    // it.
    for (const GearCard& card : getAllNotOwnedGearCards())
        owned().cards.push_back(std::make_shared<GearCard>(card));
    saveGearCards();
}

// Lasts until setAllGearBonus next runs, after a pack or a quest upgrade. A save made before then
// writes this value to the file.
void GearManager::SetGearBonusForTests(double bonus) {
    owned().bonusByType.fill(bonus);
}

} // namespace game
