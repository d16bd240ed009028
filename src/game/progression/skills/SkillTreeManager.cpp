/*
 * Keeps one tree in memory, which tree() loads when it is first asked for. Levels change through
 * changeLevel(), which rebuilds the factor products and fires ValueChanged, while points only mark
 * the tree as changed. SaveSkilltree() writes a marked tree and clears the mark. Prices are
 * computed on demand from the points a lane has bought so far.
 */
#include "game/progression/skills/SkillTreeManager.h"

#include "engine/base/Numbers.h"
#include "game/foundation/saves/SaveHooks.h"
#include "game/foundation/saves/SaveLoadManager.h"
#include "game/foundation/state/GameManager.h"
#include "game/progression/skills/SkilltreeSaveData.h"

namespace game {

namespace {

constexpr double firstPointPrice = 8.47e15;
constexpr int bossMoneyPerPoint = 200;
constexpr double unlockCosts = 2.88e18;

/// From that point on, each one costs so many times the one before.
struct PriceRise {
    int fromPoint;
    double factor;
};

// clang-format off
constexpr auto priceRises = std::to_array<PriceRise>({
    {0, 1.7},
    {31, 2.29704401908643}, {32, 2.30258302583026}, {33, 2.29166666666667}, {34, 2.30769230769231},
    {35, 2.3}, {47, 2.4}, {59, 1.314}, {439, 1.3},
});
// clang-format on

double getSkillPointFactor(int point) {
    // Finds the last row that starts at or before the point: 46 gives the row from 35, and 47 its
    // own. The rows must ascend, and the one from 0 ensures that there is a row to step back to.
    return std::prev(std::ranges::upper_bound(priceRises, point, {}, &PriceRise::fromPoint))->factor;
}

double factorIn(const auto& products, const auto& key) {
    const auto found = products.find(key);
    // Without a skill for the key, 1 leaves the caller's product unchanged.
    return found != products.end() ? found->second : 1;
}

// An unloaded or unchanged tree makes SaveSkilltree() return at once, so these hooks write only
// when there is something new.
const AddSaveHooks saveHooks({.saveBeforeSwitch = &SkillTreeManager::SaveSkilltree,
                              .saveBeforeUpload = &SkillTreeManager::SaveSkilltree});

} // namespace

double SkillTreeManager::getSkillFactor(SkillItemType skillType, std::string_view sceneId) {
    // Skills for a single business share one type, so their products are kept by scene and not by
    // type.
    if (skillType != SkillItemType::Scene__40__82_50) return factorIn(tree().factorOfType, skillType);
    return factorIn(tree().factorOfScene, sceneId.empty() ? std::string_view(getLastSceneID()) : sceneId);
}

const std::string& SkillTreeManager::getLastSceneID() {
    // While no business is the active scene, the one remembered here answers.
    if (isBusinessId(GameManager::getActiveSceneId())) lastSceneId = GameManager::getActiveSceneId();
    return lastSceneId;
}

void SkillTreeManager::calcFactorInfos() {
    Tree& state = tree();
    // The products are multiplied up from 1, so old ones must go first or they would be counted
    // again. Two skills of one type with factors 1.5 and 2 give 3.
    state.factorOfScene.clear();
    state.factorOfType.clear();
    for (const auto& [name, skill] : state.skills) {
        double& product = skill.skillItem == SkillItemType::Scene__40__82_50
                              ? state.factorOfScene.try_emplace(skill.sceneID, 1).first->second
                              : state.factorOfType.try_emplace(skill.skillItem, 1).first->second;
        product *= static_cast<double>(skill.getFactor());
    }
    state.isDirty4Save = true;
    ValueChanged();
}

const SkilltreeInfo* SkillTreeManager::getSkillInfo(const std::string& skillName) {
    return tree().skills.find(skillName);
}

void SkillTreeManager::registerCards(Skills cards) {
    for (auto& [name, card] : cards) {
        // Levels are carried over before the old skills are replaced. A name missing from the new
        // cards is dropped along with its level.
        if (const SkilltreeInfo* known = getSkillInfo(name)) card.level = known->level;
    }
    tree().skills = std::move(cards);
    // Skills read from the file alone do not set this, so hasSkills() stays false until the cards
    // are registered.
    tree().cardsRegistered = true;
    calcFactorInfos();
    SaveSkilltree();
}

bool SkillTreeManager::hasSkills() {
    return tree().cardsRegistered && !tree().skills.empty();
}

void SkillTreeManager::changeLevel(const std::string& skillName, int change) {
    SkilltreeInfo* skill = tree().skills.find(skillName);
    if (!skill) return;
    // No limit is applied here: callers must keep the level between 0 and maxLevel. An unknown
    // name has already returned, without an event.
    skill->level += change;
    calcFactorInfos();
}

void SkillTreeManager::setLocked(bool locked) {
    if (std::exchange(tree().locked, locked) != locked) tree().isDirty4Save = true;
}

void SkillTreeManager::setSkillpoints(SkillColors lane, int points) {
    // Fires no ValueChanged, so whoever displays points has to ask for them again.
    if (std::exchange(tree().points[lane], points) != points) tree().isDirty4Save = true;
}

int SkillTreeManager::getSkillpointsInLane(SkillColors lane) {
    int points = 0;
    for (const auto& [name, skill] : tree().skills) {
        if (skill.skillColor == lane) points += skill.pointsSpent();
    }
    return points;
}

IdleNumber SkillTreeManager::getCashMoneyNeededToBuyOneSkillPoint(int boughtAlready) {
    double price = firstPointPrice;
    // Compounds from the first price: with two points bought it is 8.47e15 * 1.7 * 1.7, about
    // 2.45e16. Once the price overflows to infinity, further factors cannot change it and the loop
    // ends.
    for (int point = 0; point < boughtAlready && std::isfinite(price); ++point)
        price *= getSkillPointFactor(point);
    return price;
}

IdleNumber SkillTreeManager::getCashMoneyNeededToBuy(int howMany, SkillColors lane) {
    // Held and spent points both count, so spending a point does not make the next one cheaper.
    // With 3 bought, two more cost the prices for 3 and for 4.
    const int bought = getSkillpointsBought(lane);
    IdleNumber sum;
    for (int point = 0; point < howMany; ++point)
        sum += getCashMoneyNeededToBuyOneSkillPoint(bought + point);
    return sum;
}

IdleNumber SkillTreeManager::getBossMoneyNeededToBuy(int howMany) {
    return howMany * bossMoneyPerPoint;
}

IdleNumber SkillTreeManager::getUnlockCosts() {
    return unlockCosts;
}

SkillTreeManager::Tree& SkillTreeManager::tree() {
    if (!loadedTree) Reload();
    return *loadedTree;
}

void SkillTreeManager::Reload() {
    // The tree must be in place before the factors are computed, since calcFactorInfos() calls
    // tree(), which would otherwise reload without end.
    loadedTree = LoadSkilltree();
    calcFactorInfos();
}

void SkillTreeManager::Reset(bool save) {
    // An empty tree still counts as loaded, so the file is not read back in. Without `save` it is
    // also unmarked, and the file stays as it is until something changes.
    loadedTree = Tree{};
    if (!save) return;
    calcFactorInfos();
    SaveSkilltree();
}

SkillTreeManager::Tree SkillTreeManager::LoadSkilltree() {
    Tree read;
    auto save = SaveLoadManager::LoadFromJSon<SkilltreeSaveData>(FileType::Skilltree);
    if (!save) return read;

    for (const SkillColors lane : SkilltreeInfo::lanes)
        read.points[lane] = engine::toInt(save->pointsOf(lane));
    for (std::size_t index = 0; index < save->skillNames.size(); ++index) {
        SkilltreeInfo skill = save->skilltreeInfos[index];
        // A level outside the range is pulled to its nearest end: 12 becomes 10, and -1 becomes 0.
        skill.level = std::clamp(skill.level, 0, SkilltreeInfo::maxLevel);
        // A name written twice keeps its first entry. A name that the tree no longer has stays until the panel
        // registers the tree's own cards.
        if (!read.skills.contains(save->skillNames[index])) read.skills.set(save->skillNames[index], skill);
    }
    read.locked = save->wasLocked();
    return read;
}

void SkillTreeManager::SaveSkilltree() {
    // Checks loadedTree directly, because tree() would read the file merely to find nothing to
    // save.
    if (!loadedTree || !loadedTree->isDirty4Save) return;

    SkilltreeSaveData save;
    for (const SkillColors lane : SkilltreeInfo::lanes)
        save.pointsOf(lane) = static_cast<float>(getSkillpoints(lane));
    for (const auto& [name, skill] : tree().skills) {
        save.skillNames.push_back(name);
        save.skilltreeInfos.push_back(skill);
    }
    save.numSkills = static_cast<int>(save.skillNames.size());
    save.isLocked = isLocked();
    // Handed over without waiting, so that it joins the batch of the change that gave the points: a save that waited
    // would take the batch so far to the disk ahead of the rest. One that the disk refuses goes with the next save.
    SaveLoadManager::SaveJSonLater(FileType::Skilltree, engine::toJson(save).pretty());
    tree().isDirty4Save = false;
}

} // namespace game
