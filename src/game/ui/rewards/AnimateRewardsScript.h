#pragma once

#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"

namespace game {

class SuperCashFlyer;

enum class TARGETTYPE { Money, Chest, CardPack, Bullets, Safe };

/// Sits on a counter, and sends icons flying to it from where a reward was earned. That is for the eye alone: the
/// caller credits the reward, so nothing is lost when a flight is cut short.
class AnimateRewardsScript : public engine::Component {
public:
    static void describe(engine::Binding<AnimateRewardsScript>& bind);

    /// Launches that many icons, one after another, in place of any that were still to come. From a point of the
    /// business they fly beneath the panels that open over it; from an object, in front of the panel that holds it.
    void AnimateReward(int flyers, engine::Vec2 screenPoint);
    void AnimateReward(int flyers, const engine::Object& from);
    /// One safe at once. `safeRewardType` is 1 for a rare one and 2 for a legendary one.
    void SpawnSafeFlyer(int safeRewardType, const engine::Object& from, float rewardFlyTime);

    /// An icon has landed.
    void Pop();
    /// A counter whose name contains "SUPERCASH" is a shortcut to the shop's boss money.
    void goToShop();

    /// On the screen.
    engine::Vec2 landingPoint() const;

private:
    friend class SuperCashFlyer;

    void start() override;
    void update() override;
    void launch(int flyers, engine::Vec2 screenPoint, bool sentByAPanel);
    /// The next flyer of the batch.
    void SpawnCashPrefab();
    /// Empty while all icons are in the air.
    static engine::Ref<SuperCashFlyer> takeFlyer(engine::Vec2 screenPoint, bool overPanels);
    const engine::Object& target() const { return _flyingCashTarget ? *_flyingCashTarget : object(); }
    engine::Sprite currencySprite() const;

    /// By default the counter itself. Its animator, if it has one, gets the trigger "Pop".
    engine::Ref<engine::Object> _flyingCashTarget;
    TARGETTYPE _targetType = TARGETTYPE::Money;
    /// By default the picture that the target shows.
    engine::Sprite _currencySprite;
    std::vector<engine::Sprite> _chestRaritySprites;
    std::vector<engine::Sprite> _safeRaritySprites;

    int flyersLeft = 0;
    engine::Vec2 spawnPoint{0};
    bool overPanels = true;
    double secondsSinceLaunch = 0;
};

} // namespace game
