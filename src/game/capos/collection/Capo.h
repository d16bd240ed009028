#pragma once

#include "engine/graphics/Sprite.h"
#include "game/fight/Weapon.h"
#include "game/fight/abilities/ActiveAbilityObject.h"
#include "game/fight/abilities/PassiveAbility.h"
#include "game/gear/GearCard.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct UpgradeCapo;

/// One fighter, friend or enemy. A collectible capo exists once, in the `CapoCatalogue`, and carries both its fixed
/// data and what its owner has made of it: level, stars, spare cards and gear. Lists and panels share that one object.
struct Capo {
    /// Player is the rarity of the player's own capo, and counts as Legendary in nearly every rule.
    enum class CapoRarityType { Rare, Epic, Legendary, Player };
    /// None ("any class") and Same occur only where cards are asked for.
    enum class CapoClass { Fighter, Tank, Buffer, None, Same };

    /// The columns of the level table. The health columns are named by the words that the screens use, which are
    /// one step below the rarity: `CommonHpColumn` is that of Rare capos, `RareHpColumn` that of Epic ones.
    static constexpr std::size_t CostColumn = 0;
    static constexpr std::size_t LegendaryHpColumn = 1;
    static constexpr std::size_t CommonHpColumn = 2;
    static constexpr std::size_t RareHpColumn = 3;
    static constexpr std::size_t PlayerHpColumn = 4;
    static constexpr double healthPerFirepower = 10;

    /// The level tables, by level from 1 and by star from 0, each read once on first use.
    static const std::vector<double>& GetCostList();
    static const std::map<CapoRarityType, std::vector<double>>& GetHpDictionary();
    static const std::map<CapoRarityType, std::vector<double>>& GetFpDictionary();
    static const std::vector<int>& GetMaxLevelsForStarLevel();
    static const std::vector<double>& GetFactorsForStarLevel();

    bool isPlayer() const { return capoRarityType == CapoRarityType::Player; }
    /// The one capo that no draw ever gives.
    bool isUnique() const;
    /// The rarity, with Player read as Legendary.
    CapoRarityType cardRarity() const { return isPlayer() ? CapoRarityType::Legendary : capoRarityType; }
    /// The player's capo is known by its rarity, because a nickname may be any other capo's name.
    bool isKnownAs(const std::string& name, CapoRarityType rarity) const;

    double GetCapoHp(bool withFactor) const;
    double GetCapoFightingPower(bool withFactor) const;
    double getCapoHpForSpecificLevel(int thisLevel, int stars) const;
    double getCapoFightingPowerForLevel(int thisLevel, int stars) const;
    /// The factor of the worn card of that type; 1 with none.
    double getGearCardFactor(GearCard::GearCardType type) const;
    double healthWithGear() const;
    double firepowerWithGear() const;
    /// Brings `maxHealth`, `firepower` and the ability's level in line with level and stars.
    void refreshStats();

    int GetCapoMaxLevel(int stars) const;
    int levelsLeft() const { return GetCapoMaxLevel(starLevel) - level; }
    int getCapoMaxStarLevel() const;
    /// The highest level of his rarity, at its last star, within the tables of his numbers.
    int lastLevel() const;
    /// Bullets for that many levels from the current one.
    double GetCapoUpgradeCost(int levelAmount) const;
    /// The cards that the next star asks for; none at the last star.
    std::vector<UpgradeCapo> getCapoCardsNeededToUpgrade() const;
    static int GetStarLevelBasedOnLevel(int thisLevel);

    /// 1 to 3.
    int GetSkillAbilityLevel() const { return skillLevelAt(level); }
    int skillLevelAt(int thisLevel) const;
    bool isActiveSkillUpgradeLevel(int newLevel) const;
    double getActiveSkillEffectPower(double baseValue) const;

    /// The picture on every card.
    engine::Sprite portrait() const;
    engine::Sprite face() const;
    engine::Sprite standingPicture() const;
    /// The address of the figure that fights.
    std::string figureTemplate() const { return "figures/fighters/" + look; }

    /// Never changes, not even the player's: the saved formation holds these.
    std::string assetName;
    /// Shown to the player, and the key of the saved record.
    std::string fullName;
    /// The person's name below "people/".
    std::string look;
    CapoRarityType capoRarityType = CapoRarityType::Rare;
    CapoClass capoClass = CapoClass::Fighter;
    bool isCapoFriendly = false;
    Weapon weapon;
    std::optional<ActiveAbilityObject> activeAbilityObject;
    std::optional<PassiveAbility> passiveAbility;

    int level = 1;
    int starLevel = 0;
    /// Spare cards, beyond the capo itself.
    int amount = 0;
    std::vector<std::shared_ptr<GearCard>> gearCards;

    double maxHealth = 0;
    double firepower = 0;
    /// The two chances are percentages.
    double dodgeChance = 0;
    double critChance = 0;
    double armor = 0;
    double shield = 0;
    double abilityPointGeneration = 0;
};

using CapoPtr = std::shared_ptr<Capo>;
using CapoList = std::vector<CapoPtr>;

/// A capo that the player has just been given.
struct CapoGrant {
    CapoPtr capo;
    /// Otherwise it became a spare card.
    bool isNew = false;
};

/// One premise of a star upgrade: so many spare cards of one kind.
struct UpgradeCapo {
    bool accepts(const Capo& card, const Capo& upgraded) const;

    Capo::CapoRarityType capoRarityType = Capo::CapoRarityType::Rare;
    Capo::CapoClass capoClass = Capo::CapoClass::None;
    int amount = 0;
    /// Only cards of the upgraded capo itself will do.
    bool sameCapo = false;
};

} // namespace game
