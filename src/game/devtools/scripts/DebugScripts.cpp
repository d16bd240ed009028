/*
 * Small components that a test scene wires up to push single game systems by hand: gear packs,
 * cash, the quarter's flags, story steps, an amount text, a timed delivery and fight effects. The
 * `describe` methods bind the fields and handlers a scene may name, and the handlers pass the call
 * on to the game's own managers and controllers, so the effects land in its real state. The
 * scripts share nothing among themselves. What one must remember between calls sits in its own
 * fields, except the delivery's time stamp, which lives in the preferences.
 */
#include "game/devtools/scripts/DebugScripts.h"

#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "game/capos/collection/CapoManager.h"
#include "game/fight/FightManager.h"
#include "game/fight/display/FighterDisplayController.h"
#include "game/foundation/Foundation.h"
#include "game/foundation/util/AmountText.h"
#include "game/gear/collection/GearManager.h"
#include "game/progression/quarter/QuarterPanelData.h"
#include "game/story/dialogue/StoryCharacter.h"
#include "game/story/dialogue/StorySceneController.h"
#include "game/story/dialogue/StorySequence.h"
#include "game/story/dialogue/StoryTransformer.h"

#include "game/foundation/time/GameClock.h"
#include <fmt/format.h>

namespace game {

namespace {

using Rarity = GearCard::Rarity;
using DamageSource = Fighter::DamageSource;
using Feature = QuarterPanelData::FeatureButton;

// Serves both as the balance to beat and as the sum taken, so the check and the payment can't
// drift apart.
constexpr double copsPrice = 1e29;
// `BuyDailyDelivery` and `update` meet only through this key. Under a new spelling a stored stamp
// would no longer be found, and the next delivery would be due at once.
constexpr std::string_view deliveryKey = "DoughtDailyDelivery";
constexpr double deliveredBossMoney = 300;
// A tick is therefore 100 nanoseconds long.
constexpr int ticksPerMillisecond = 10000;
constexpr int curvePoints = 100;

std::uint64_t nowTicks() {
    return static_cast<std::uint64_t>(GameClock::utcNow().ticks());
}

} // namespace

ENGINE_COMPONENT(TestGear);
ENGINE_COMPONENT(PayCop);
ENGINE_COMPONENT(DebugStuff);
ENGINE_COMPONENT(TestStoryScript);
ENGINE_COMPONENT(StoryTest);
ENGINE_COMPONENT(TestAmountText);
ENGINE_COMPONENT(TestShopSCene);
ENGINE_COMPONENT(DebugFightScene);
ENGINE_COMPONENT(VexInfo);
ENGINE_COMPONENT(notifierTest);
ENGINE_COMPONENT(TestAWSAPI);

void TestGear::describe(engine::Binding<TestGear>& bind) {
    ENGINE_BIND(draftCommonCard, draftRareCard, draftEpicCard, draftLegendaryCard);
}

void TestGear::draftCommonCard() {
    GearManager::draftCardPack(Rarity::Common);
}

void TestGear::draftRareCard() {
    GearManager::draftCardPack(Rarity::Rare);
}

void TestGear::draftEpicCard() {
    GearManager::draftCardPack(Rarity::Epic);
}

void TestGear::draftLegendaryCard() {
    GearManager::draftCardPack(Rarity::Legendary);
}

void PayCop::describe(engine::Binding<PayCop>& bind) {
    ENGINE_BIND(PayTheCop);
}

void PayCop::PayTheCop() {
    // The comparison is strict: a balance of exactly 1e29 pays nothing and only logs.
    if (GameManager::getCashMoney(GameManager::getCurrentLocation()) > copsPrice)
        GameManager::removeCashMoney(copsPrice);
    else
        VexLogger::Debug("Not Enough Cash");
}

void DebugStuff::describe(engine::Binding<DebugStuff>& bind) {
    ENGINE_BIND(active, TestScrollTarget);
}

void DebugStuff::TestScrollTarget() {
    QuarterPanelData::SetNotifierFlag(Feature::SuperManager, true);
    // The features are bit flags, so one call can mark three buttons.
    QuarterPanelData::SetTutorialArrowFlag(Feature::VezazClan | Feature::Racketeering | Feature::DailyReward, true);
    QuarterPanelData::SetScrollTarget(Feature::Shootout);
}

void DebugStuff::start() {
    if (active) VexLogger::Info("DebugStuff active");
}

void DebugStuff::update() {
    // Checked on every frame, but the log is written only on the frame in which the press arrives.
    if (!active || !engine::input().wasPointerPressed()) return;
    const engine::Vec2 position = engine::input().pointerPosition();
    VexLogger::Debug("MouseButtonDown!!!");
    VexLogger::Debug(fmt::format("Mouse position: ({}, {}, 0)", position.x, position.y));
    // The pointer may be over nothing, so the hit has to be tested before its name and position
    // are read.
    if (const auto hit = engine::input().objectUnderPointer()) {
        VexLogger::Debug("Name = " + hit->name());
        VexLogger::Debug("Tag = " + hit->tag());
        VexLogger::Debug(fmt::format("Hit Point = ({}, {}, 0)", position.x, position.y));
        VexLogger::Debug(fmt::format("Object position = ({}, {}, 0)", hit->worldPosition().x, hit->worldPosition().y));
        VexLogger::Debug("--------------");
    } else {
        VexLogger::Debug("No hit!!!");
    }
    VexLogger::Debug("MouseButtonDown handling ended!!!");
}

void TestStoryScript::describe(engine::Binding<TestStoryScript>& bind) {
    ENGINE_BIND(checkStoryFile, checkFullStory);
}

void TestStoryScript::checkStoryFile() {
    StoryTransformer::testStoryContent(Location::Location1);
}

void TestStoryScript::checkFullStory() {
    StoryTransformer::testFullStory(Location::Location1, "Test");
}

void StoryTest::describe(engine::Binding<StoryTest>& bind) {
    ENGINE_BIND(storySceneController, testSteps, Test, TestPose);
}

void StoryTest::Test(int index) {
    // The index comes from the scene and isn't trusted: a negative or too large one is ignored,
    // where `at` would throw.
    if (storySceneController && index >= 0 && index < static_cast<int>(testSteps.size()))
        storySceneController->SetStep(testSteps.at(static_cast<std::size_t>(index)));
}

void StoryTest::TestPose(int index) {
    // A controller without a current sequence has no characters to pose.
    if (!storySceneController || !storySceneController->currentSequence) return;
    const auto& characters = storySceneController->currentSequence->characters;
    if (index >= 0 && index < static_cast<int>(characters.size()))
        characters.at(static_cast<std::size_t>(index))->SetPose(POSES::Happy);
}

void TestAmountText::describe(engine::Binding<TestAmountText>& bind) {
    ENGINE_BIND(amountText, levelUpCurve, fullValue, SendValues);
}

void TestAmountText::start() {
    // An amount text moves on only from a next value, so it is given the curve's first one to begin with.
    GetNextValues();
    // `GetNextValues` has to run first, because it fills `n`, the value the text is to count up to
    // from 0.
    if (amountText) amountText->InitValues(0, n);
}

void TestAmountText::SendValues() {
    // The counter moves before the value is taken. `start` used point 1 of the curve, so the first
    // call here gives point 2.
    ++counter;
    GetNextValues();
    if (!amountText) return;
    amountText->Upgrade(n);
    // The scene's amount has no clip to redraw it when the step is due.
    amountText->UpdateText();
}

void TestAmountText::GetNextValues() {
    // Counter 0 reads the curve at 1 and counter 99 reads it at 100. From counter 100 on, the time
    // is 0, so the value stays at the curve's beginning.
    const int time = counter < curvePoints ? counter + 1 : 0;
    n = fullValue * levelUpCurve.evaluate(static_cast<float>(time));
}

void TestShopSCene::describe(engine::Binding<TestShopSCene>& bind) {
    ENGINE_BIND(msToWait, bmTExt, BuyDailyDelivery, BuyInstantCash);
}

void TestShopSCene::BuyDailyDelivery() {
    // Only restarts the wait. The money itself is paid by `update` once the time has run out.
    boughtDailyDelivery = nowTicks();
    platform::preferences().setString(deliveryKey, std::to_string(boughtDailyDelivery));
}

void TestShopSCene::update() {
    // An absent or unreadable stamp counts as 0, so the first delivery is due at once.
    const auto stamp = engine::parseInt64(platform::preferences().getString(deliveryKey));
    // The stamp is read anew on every frame, so the preferences decide and the field is just a
    // copy of them. A negative stamp counts as 0 too.
    boughtDailyDelivery = stamp && *stamp > 0 ? static_cast<std::uint64_t>(*stamp) : 0;
    if (bmTExt) bmTExt->setText(std::to_string(GameManager::getBossMoney()));
    // The division is done on whole numbers, so a started millisecond doesn't count yet.
    const auto elapsed = static_cast<double>((nowTicks() - boughtDailyDelivery) / ticksPerMillisecond);
    // With `msToWait` at 10000, an elapsed time of 10000 gives 0 and still waits, while 10001
    // gives -0.001 and pays.
    if ((msToWait - elapsed) / 1000 >= 0) return;
    // Without a new stamp the delivery would stay due and pay again on the next frame. The wait
    // restarts from now, so a long absence brings one delivery and not one for each wait missed.
    platform::preferences().setString(deliveryKey, std::to_string(nowTicks()));
    GameManager::addBossMoney(deliveredBossMoney);
}

void DebugFightScene::describe(engine::Binding<DebugFightScene>& bind) {
    ENGINE_BIND(testSubject, target, subjectCapo, subjectSlot, SetTime, Test, Test1, Test2, Test3, Test4);
}

void DebugFightScene::start() {
    // A figure set in the scene takes precedence, and an empty name means that none is wanted.
    if (testSubject || subjectCapo.empty()) return;
    const auto fights = findScripts<FightManager>();
    const CapoList& library = CapoManager::GetAllCapoList();
    const auto found = std::ranges::find(library, subjectCapo, &Capo::fullName);
    // Both the fight scene and the capo are needed: the first gives the slot's transform, the
    // second the figure to put there.
    if (!fights || found == library.end()) {
        VexLogger::Error("The fight's debug script finds no fight scene or no capo named " + subjectCapo);
        return;
    }
    // From here on `Test` to `Test4` have a figure to act on. Until then they do nothing.
    testSubject =
        FighterDisplayController::NewCapo(**found, fights->getCapoFieldTransformForPosition(true, subjectSlot));
}

void DebugFightScene::SetTime(float t) {
    // The scale belongs to the engine's clock and not to this figure, so it stays in force until
    // something sets it again.
    engine::clock().setTimeScale(t);
}

void DebugFightScene::Test() {
    // The throw needs a thrower and a target. The damage tests below get by with the figure alone.
    if (testSubject && target) testSubject->Ability_Throwable(*target, false);
}

void DebugFightScene::Test1() {
    if (testSubject) testSubject->TakeDamage(false, 2, DamageSource::AutoAttackDamage);
}

void DebugFightScene::Test2() {
    if (testSubject) testSubject->TakeDamage(false, 5, DamageSource::CapoAbility);
}

void DebugFightScene::Test3() {
    if (testSubject) testSubject->TakeDamage(true, 16, DamageSource::AutoAttackDamage);
}

void DebugFightScene::Test4() {
    if (testSubject) testSubject->TakeDamage(true, 256, DamageSource::CapoAbility);
}

void VexInfo::VexLogAll(int /*mode*/) const {}

void VexInfo::VexLog(int /*mode*/, int /*infotype*/, double /*value*/) const {}

} // namespace game
