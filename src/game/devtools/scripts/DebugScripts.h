#pragma once

#include "engine/animation/Curve.h"
#include "engine/core/Component.h"
#include "game/foundation/util/IdleNumber.h"

namespace engine {
class Text;
}

namespace game {

class AmountText;
class FighterDisplayController;
class StorySceneController;
struct StoryDialogue;

/// Opens one gear pack of each rarity through the gear manager.
class TestGear : public engine::Component {
public:
    static void describe(engine::Binding<TestGear>& bind);
    static void draftCommonCard();
    static void draftRareCard();
    static void draftEpicCard();
    static void draftLegendaryCard();
};

/// Pays the cop 1e29 of the city's cash, if there is more than that.
class PayCop : public engine::Component {
public:
    static void describe(engine::Binding<PayCop>& bind);
    static void PayTheCop();
};

/// Lights up buttons of the quarter; while active, logs what each click of the mouse hits.
class DebugStuff : public engine::Component {
public:
    static void describe(engine::Binding<DebugStuff>& bind);
    static void TestScrollTarget();

private:
    void start() override;
    void update() override;

    bool active = false;
};

/// Checks the first city's story file.
class TestStoryScript : public engine::Component {
public:
    static void describe(engine::Binding<TestStoryScript>& bind);
    static void checkStoryFile();
    static void checkFullStory();
};

/// Plays story steps and poses by hand.
class StoryTest : public engine::Component {
public:
    static void describe(engine::Binding<StoryTest>& bind);
    void Test(int index);
    void TestPose(int index);

private:
    engine::Ref<StorySceneController> storySceneController;
    std::vector<StoryDialogue> testSteps;
};

/// Feeds an animated amount text with values along a curve.
class TestAmountText : public engine::Component {
public:
    static void describe(engine::Binding<TestAmountText>& bind);
    void SendValues();
    void GetNextValues();
    int counter = 0;
    IdleNumber n;

private:
    void start() override;

    engine::Ref<AmountText> amountText;
    engine::Curve levelUpCurve;
    double fullValue = 0;
};

/// A timed delivery of boss money: 300 every ten seconds while its scene is open. It pays into the real save.
class TestShopSCene : public engine::Component {
public:
    static void describe(engine::Binding<TestShopSCene>& bind);
    void BuyDailyDelivery();
    void BuyInstantCash() {}

private:
    void update() override;

    float msToWait = 10000;
    engine::Ref<engine::Text> bmTExt;
    std::uint64_t boughtDailyDelivery = 0;
};

/// Fight pop-ups and the throw of an ability, on a figure of the fight scene beneath. Figures exist only once a
/// fight has been set up, so without one named in the scene it puts the library's capo `subjectCapo` on the player's
/// slot `subjectSlot` as it starts.
class DebugFightScene : public engine::Component {
public:
    static void describe(engine::Binding<DebugFightScene>& bind);
    static void SetTime(float t);
    void Test();
    void Test1();
    void Test2();
    void Test3();
    void Test4();

private:
    void start() override;

    engine::Ref<FighterDisplayController> testSubject;
    engine::Ref<engine::Object> target;
    std::string subjectCapo;
    int subjectSlot = 0;
};

/// Kept for the scenes that name them; they do nothing.
class VexInfo : public engine::Component {
public:
    void VexLogAll(int mode) const;
    void VexLog(int mode, int infotype, double value) const;

private:
    void start() override { VexLogAll(0); }
};
class notifierTest : public engine::Component {};
class TestAWSAPI : public engine::Component {};

} // namespace game
