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
/// The canvas that icons fly on, a root of the base scene as the pool is, so a closing panel takes no icon with it.
struct FlightLayer {
    std::string_view name;
    int order;
};

/// Icons that a panel sends fly in front of every such panel, the congratulation popup included, and behind a
/// dialogue, which covers the business and all that goes on in it.
constexpr FlightLayer overThePanels{"CoinLayer", 310};
/// Cash that the business earns flies over the business and its tutorial hints (up to 20), and beneath any panel that
/// opens over it (30 and above).
constexpr FlightLayer overTheBusiness{"BusinessCoinLayer", 25};

engine::Vec2 screenPointOf(const engine::Object& object) {
    return engine::screenRectOf(object).center();
}

engine::Object& coinLayer(const FlightLayer& kind) {
    engine::Object& roots = engine::scenes().base().holder();
    if (const auto present = roots.find(kind.name)) return *present;

    engine::Object& layer = engine::scenes().base().createRoot(std::string(kind.name));
    layer.add<engine::Canvas>().setSorting(engine::SortingLayer::Gui, kind.order);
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
    launch(flyers, screenPoint, false);
}

void AnimateRewardsScript::AnimateReward(int flyers, const engine::Object& from) {
    launch(flyers, screenPointOf(from), true);
}

void AnimateRewardsScript::launch(int flyers, engine::Vec2 screenPoint, bool sentByAPanel) {
    if (SystemSettings::superLowEndDevice) return;
    flyersLeft = flyers;
    spawnPoint = screenPoint;
    overPanels = sentByAPanel;
}

void AnimateRewardsScript::SpawnSafeFlyer(int safeRewardType, const engine::Object& from, float rewardFlyTime) {
    const auto flyer = takeFlyer(screenPointOf(from), true);
    if (!flyer) return;

    flyer->InitInstance(safeRewardType, *this, TARGETTYPE::Safe, rewardFlyTime);
    flyer->SetRandomOffset(randomOffset);
    flyer->FindTarget();
}

void AnimateRewardsScript::update() {
    if (flyersLeft <= 0) return;

    if (secondsSinceLaunch > spawnDelay) SpawnCashPrefab();
    secondsSinceLaunch += engine::clock().deltaTime();
}

void AnimateRewardsScript::SpawnCashPrefab() {
    // With the pool used up the batch waits, and the next frame tries again.
    const auto flyer = takeFlyer(spawnPoint, overPanels);
    if (!flyer) return;

    flyer->InitInstance(*this, flySeconds);
    flyer->SetRandomOffset(randomOffset);
    flyer->FindTarget();
    --flyersLeft;
    secondsSinceLaunch = 0;
}

engine::Ref<SuperCashFlyer> AnimateRewardsScript::takeFlyer(engine::Vec2 screenPoint, bool overPanels) {
    ObjectPool& pool =
        ObjectPoolController::OpenNewPool(SuperCashFlyer::poolLabel, "ui/CashFlyer", firstPoolSize, largestPoolSize);
    engine::Object& layer = coinLayer(overPanels ? overThePanels : overTheBusiness);
    return pool.WaitForPooledObject(screenPoint, 0, layer).as<SuperCashFlyer>();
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
