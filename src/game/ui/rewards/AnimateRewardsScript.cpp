#include "game/ui/rewards/AnimateRewardsScript.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Canvas.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/foundation/saves/TutorialSettings.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/ui/rewards/SuperCashFlyer.h"

namespace game {

namespace {

constexpr double spawnDelay = 0.1;
constexpr float flySeconds = 1.2f;
constexpr float randomOffset = 0.5f;
constexpr int firstPoolSize = 5;
constexpr int largestPoolSize = 180;
constexpr int lastStepWithoutShop = 30;
/// In front of every panel that sends icons flying, the congratulation popup included, and behind a dialogue, which
/// covers the business and all that goes on in it.
constexpr int coinLayerOrder = 310;

engine::Vec2 screenPointOf(const engine::Object& object) {
    return engine::screenRectOf(object).center();
}

/// It belongs to the base scene, as the pool does, so a closing panel takes no icon with it.
engine::Object& coinLayer() {
    engine::Object& roots = engine::scenes().base().holder();
    if (const auto present = roots.find("CoinLayer")) return *present;

    engine::Object& layer = engine::scenes().base().createRoot("CoinLayer");
    layer.add<engine::Canvas>().setSorting(engine::SortingLayer::Gui, coinLayerOrder);
    return layer;
}

} // namespace

ENGINE_COMPONENT(AnimateRewardsScript);

void AnimateRewardsScript::describe(engine::Binding<AnimateRewardsScript>& bind) {
    ENGINE_BIND(_flyingCashTarget, _targetType, _currencySprite, _chestRaritySprites, _safeRaritySprites, goToShop);
}

void AnimateRewardsScript::start() {
    if (!engine::contains(name(), "SUPERCASH")) return;
    if (const auto button = find<engine::Button>()) button->onClick.add(this, &AnimateRewardsScript::goToShop);
}

void AnimateRewardsScript::AnimateReward(int flyers, engine::Vec2 screenPoint) {
    if (SystemSettings::superLowEndDevice) return;
    flyersLeft = flyers;
    spawnPoint = screenPoint;
}

void AnimateRewardsScript::AnimateReward(int flyers, const engine::Object& from) {
    AnimateReward(flyers, screenPointOf(from));
}

void AnimateRewardsScript::SpawnSafeFlyer(int safeRewardType, const engine::Object& from, float rewardFlyTime) {
    const auto flyer = takeFlyer(screenPointOf(from));
    if (!flyer) return;

    flyer->InitInstance(safeRewardType, *this, TARGETTYPE::Safe, rewardFlyTime);
    flyer->SetRandomOffset(randomOffset);
    flyer->FindTarget();
}

void AnimateRewardsScript::update() {
    if (flyersLeft <= 0) return;

    if (secondsSinceLaunch > spawnDelay) {
        if (const auto flyer = takeFlyer(spawnPoint)) {
            flyer->InitInstance(*this, flySeconds);
            flyer->SetRandomOffset(randomOffset);
            flyer->FindTarget();
            --flyersLeft;
            secondsSinceLaunch = 0;
        }
    }
    secondsSinceLaunch += engine::clock().deltaTime();
}

engine::Ref<SuperCashFlyer> AnimateRewardsScript::takeFlyer(engine::Vec2 screenPoint) {
    ObjectPool& pool =
        ObjectPoolController::OpenNewPool(SuperCashFlyer::poolLabel, "ui/CashFlyer", firstPoolSize, largestPoolSize);
    return pool.WaitForPooledObject(screenPoint, 0, coinLayer()).as<SuperCashFlyer>();
}

engine::Sprite AnimateRewardsScript::currencySprite() const {
    return _currencySprite ? _currencySprite : target().get<engine::Image>().sprite();
}

engine::Vec2 AnimateRewardsScript::landingPoint() const {
    return screenPointOf(target());
}

void AnimateRewardsScript::Pop() {
    if (const auto animator = target().find<engine::Animator>()) animator->setTrigger("Pop");
}

void AnimateRewardsScript::goToShop() {
    if (DoubleClickSuppressor::suppress() || TutorialSettings::GetInt(firstSceneId) <= lastStepWithoutShop) return;
    SceneChangeManager::LoadShopWithPanel("BossMoney");
}

} // namespace game
