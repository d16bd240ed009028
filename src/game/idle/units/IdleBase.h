#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/util/TickTimer.h"
#include "game/idle/state/IdlePropsBaseClass.h"
#include "game/idle/values/UnitValues.h"
#include "game/idle/values/ValueOverrides.h"

namespace game {

/// A production unit: a floor, the elevator or the transport to the base. It knows its values at every level, sells
/// levels and hires managers. A `level` counts from 0, one below what the player sees.
class IdleBase : public engine::Component {
public:
    using IdleType = game::IdleType;
    using IdleTypeIds = game::IdleTypeIds;

    /// The buy amount that stands for as many levels as the cash covers.
    static constexpr int maxAmount = -1;

    static void describe(engine::Binding<IdleBase>& bind);

    /// The unit's saved state.
    virtual IdlePropsBaseClass& getIdleManagerIdle() const = 0;
    IdleType getIdleType() const { return getIdleManagerIdle().idleType(); }
    int getIdleLevel() const { return getIdleManagerIdle().idleLevel; }
    int getIdleLevelStartingWith1() const { return getIdleLevel() + 1; }
    /// "Floor 3", "Elevator" or "Base".
    virtual std::string getBaseTitle(bool translate = true) const;
    std::string getLevelTitle() const;
    /// What stands for the unit on a panel.
    virtual const engine::Sprite& picture() const { return portrait; }

    // Values

    const UnitRules& rules() { return values().rules(); }
    /// With the manager, the worker card and a raid's reward as they are now; at least 0.1.
    double getIdleValue(IdleTypeIds id, int level);
    double getExpectedCurrentValue(IdleTypeIds id) { return getIdleValue(id, getIdleLevel()); }
    double getCurrentIdleCapacity() { return getExpectedCurrentValue(IdleTypeIds::CAPACITY); }
    double getCurrentIdleLoadSpeed() { return getExpectedCurrentValue(IdleTypeIds::LOAD_SPEED); }
    /// The cash a second that the unit can handle at that level, before boosts.
    virtual double throughput(int level) = 0;
    static double getStartValueCostsFactorForScene(std::string_view sceneId) {
        return UnitValues::costFactorOf(sceneId);
    }

    ValueOverrides overrides;

    // Buying levels

    /// How many levels the next purchase brings.
    int getBuyAmount();
    void setBuyAmount(int amount);
    /// Steps through the amounts 1, 5 and 10.
    void SwitchUpdate();
    bool isMaxFactorBuyAmount() const { return buyAmount == maxAmount; }
    double getLevelUpCost() { return getLevelUpCost(getIdleLevel(), getBuyAmount()); }
    double getLevelUpCost(int level, int amount);
    int getLevelUpLevel() { return getIdleLevel() + getBuyAmount(); }
    bool exceedsMaxLevel() { return getLevelUpLevel() > rules().maxLevel(); }
    bool enoughMoneyAvailableToBuyLevel();
    /// Buys the chosen amount if it can, tells the story, and saves.
    void BuyLevel();
    /// Opens the level-up popup.
    void OnLevelButtonClicked();

    // Managers

    /// The new manager goes to work at once if the unit has none. The caller has taken the price.
    int hireManagerAndReturnIndex(double price);

protected:
    void start() override;
    void update() override;
    virtual void setLevelText();
    virtual double valueBeforeManager(IdleTypeIds id, int level) { return values().at(id, level); }

private:
    virtual std::unique_ptr<const UnitRules> makeRules(const std::string& sceneId) const = 0;
    virtual void reportLevelsToStory(int amount) const = 0;

    UnitValues& values();
    double getValueChangeFromManager(double value, IdleTypeIds id);
    double adjustIdleValueByManagerEffect(IdleTypeIds id, ManagerObject::Effect effect, double strength, double value);
    int getMaxBuyAmount();
    std::string getBuyAmountKey() const;
    ManagerObject createManager(double price);
    void showWhetherLevelUpPossible();

    engine::Sprite portrait;
    engine::Ref<engine::Object> levelButton;
    engine::Ref<engine::Object> levelUpPossible;
    /// Made on first use, when the business's prestige is known.
    std::optional<UnitValues> cachedValues;
    int buyAmount = 1;
    std::size_t currentSwitch = 0;
    TickTimer tickTimer{0.3f};
};

} // namespace game
