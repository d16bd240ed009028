/*
 * Exercises the small helpers that the rest of the game leans on: object pools, language texts,
 * time texts, timers, amount widgets, lookup lists and the logger. Tests that need objects build
 * them from short XML passed to loadXml, then find them by name. Several helpers keep static or
 * saved state, such as the open pools, the stored language and the last accepted click, so the
 * order of calls inside a test matters.
 */
#include "FoundationTest.h"
#include "engine/base/Log.h"
#include "engine/scenefile/Translator.h"
#include "game/foundation/pools/ObjectPoolController.h"
#include "game/foundation/scenes/CurrentSceneInfosState.h"
#include "game/foundation/text/Languages.h"
#include "game/foundation/util/AmountText.h"
#include "game/foundation/util/DirtyFlagContainer.h"
#include "game/foundation/util/Local2WorldCalculator.h"
#include "game/foundation/util/NameGenerator.h"
#include "game/foundation/util/NegativeIndexList.h"
#include "game/foundation/util/TickTimer.h"

namespace game {
namespace {

using Utilities = FoundationTest;

// Counts how often the pool hands the object out, which tells a reused copy from a new one. The
// registration below lets object descriptions name the component.
class CountingPuff : public PoolableObject {
public:
    void Spawn() override { ++spawns; }
    int spawns = 0;
};
ENGINE_COMPONENT(CountingPuff);

TEST_F(Utilities, PoolGrowsToItsMaximumAndReusesCopies) {
    open("TestYard");
    // Starts with one copy and may hold two, so the third request comes back empty instead of
    // growing the pool further.
    ObjectPool& pool = ObjectPoolController::OpenNewPool("Puff", "TestPuff", 1, 2);
    const auto take = [&pool] { return pool.WaitForPooledObject({5, 6}, 0, engine::findObject("Label")); };
    const auto first = take();
    const auto second = take();
    EXPECT_FALSE(take());
    EXPECT_EQ(second->object().worldPosition(), engine::Vec2(5, 6));

    pool.ReturnPooledObject(*first);
    EXPECT_FALSE(first->object().isActive());
    EXPECT_EQ(take(), first);
    // Spawn runs on every hand-out, not just when the copy is made: this one was taken, returned
    // and taken again.
    EXPECT_EQ(first.as<CountingPuff>()->spawns, 2);

    ObjectPoolController::ClearAllObjectPools(true);
    // The old copies are gone only after frames have run, so the handle is tested afterwards. The
    // pool itself stays open until another scene replaces this one.
    frames();
    EXPECT_FALSE(first);
    EXPECT_EQ(pool.size(), 2);
    open("TestLane");
    EXPECT_FALSE(ObjectPoolController::HasPool("Puff"));
}

TEST_F(Utilities, LanguageFilesAreCutAtTheFirstSeparator) {
    // The first "=" or tab ends the key, so the value "1=2" keeps its own sign. Spaces around both
    // parts go, a written \n becomes a line break, lines without a separator are skipped, and the
    // first "a" wins over the later one.
    EXPECT_EQ(Locale::parse(" a = 1=2 \r\nb\tx\\ny\n\nnothing\na=again"), (Locale::Texts{{"a", "1=2"}, {"b", "x\ny"}}));
    EXPECT_EQ(localize("NoSuchKey"), "(english: NoSuchKey)");
    EXPECT_TRUE(ScriptTexts::ShowsMissingKey("Prize: " + localize("NoSuchKey")));
    EXPECT_FALSE(ScriptTexts::ShowsMissingKey(localize("GameName")));
    // The lookups of a missing key above must also have been reported as faults, not merely shown
    // in the text.
    EXPECT_NE(takeFaults(), "");
}

TEST_F(Utilities, LanguageSwitchRedoesOnlyTextsThatStillShowTheirKey) {
    loadXml(R"(<Text name="Kept" text="@GameName"/><Text name="Changed" text="@GameName"/>
               <Text name="Numbered"><LocalizeWithNumber key="perSecond" number="3"/></Text>)");
    const auto label = [](const char* name) -> engine::Text& { return engine::getComponent<engine::Text>(name); };
    label("Changed").setText("Mine");
    label("Numbered").setText("");
    // Set after loading, so "Translated" can only come from the language switch. "Mine" no longer
    // shows its key's text and must survive it.
    engine::setTranslator([](std::string_view) { return "Translated"; });

    Locale::switchLanguage(Language::Dutch);
    EXPECT_EQ(label("Kept").text(), "Translated");
    EXPECT_EQ(label("Changed").text(), "Mine");
    EXPECT_EQ(label("Numbered").text(), "/s");
    EXPECT_EQ(Locale::CurrentLanguage(), "English");
    // The choice is stored as a number of its own, and it is stored even though CurrentLanguage
    // still answers English.
    EXPECT_EQ(platform::preferences().getInt("locale"), 9);

    Languages::OnLanguageChanged(3);
    Languages::OnLanguageChanged(8);
    EXPECT_EQ(platform::preferences().getInt("locale"), 40);

    loadXml(R"(<Object name="LanguageButtons"><MenuManager/></Object>)");
    // Handlers are reached by name at run time, so these spellings, "SetPortugese" included, have
    // to match the registered ones exactly.
    for (const auto& [handler, language] : {std::pair{"SetChineseT", 41}, {"SetPortugese", 28}, {"SetCzech", 7}}) {
        engine::getObject("LanguageButtons").send(handler);
        EXPECT_EQ(platform::preferences().getInt("locale"), language) << handler;
    }
}

TEST_F(Utilities, RemainingTimesReadShort) {
    // Parts that are zero at the end are left out, and seconds show only below an hour: 3661 is 1h
    // 1m 1s but reads "1h:01m". 90000 is 86400 + 3600, hence one day and one hour.
    const std::map<int, std::string> texts{{0, "0h"},    {59, "0h:00m:59s"}, {60, "0h:01m"},   {3661, "1h:01m"},
                                           {7200, "2h"}, {86400, "1d"},      {90000, "1d:01h"}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(TimeSpanToString(seconds), text);
}

TEST_F(Utilities, CountdownsSpellEveryPartAndNeverShowSixtySeconds) {
    // Seconds are rounded before they are split into parts; otherwise 59.5 would read "00m 60s".
    // Negative times count as zero, and hours run on past a day: 93600 / 3600 = 26.
    const std::map<double, std::string> texts{
        {-3, "0h 00m 00s "},       {0, "0h 00m 00s "},      {59.5, "0h 01m 00s "},  {119.8, "0h 02m 00s "},
        {3599.6, "1h 00m 00s "},   {3725.4, "1h 02m 05s "}, {18429, "5h 07m 09s "}, {86399.4, "23h 59m 59s "},
        {86399.9, "24h 00m 00s "}, {93600, "26h 00m 00s "}};
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(countdownText(seconds), text) << seconds;
}

TEST_F(Utilities, TimersAreStaggeredAndDoubleClicksIgnored) {
    TickTimer first(1);
    TickTimer second(1);
    // The second timer has the same interval but was created later and is due a little later, so
    // 1.007 seconds is enough for the first one only.
    engine::clock().advance(1.007);
    EXPECT_TRUE(first.tick());
    EXPECT_FALSE(first.tick());
    EXPECT_FALSE(second.tick());

    // The window runs from the last accepted click. The click at 0.2 seconds is ignored and does
    // not restart it, so the one at 0.25 is accepted again, though just 0.05 after the ignored
    // one.
    for (const auto& [gap, suppressed] : {std::pair{0.0, false}, {0.2, true}, {0.05, false}}) {
        engine::clock().advance(gap);
        EXPECT_EQ(DoubleClickSuppressor::suppress(), suppressed);
    }
}

TEST_F(Utilities, WidgetsShowAmountsAndCoins) {
    open("TestYard");
    loadXml(R"(<Canvas name="Widgets">
                 <AmountText text="Now" nextText="Next" deltaText="Gain"/>
                 <Text name="Now"/><Text name="Next"/><Text name="Gain"/><Text name="Money"/>
                 <Image name="Coin"><CoinChanger Location="EventLocation" Textfield="Money"/></Image>
                 <Object name="DebugObject" anchor="fill"/>
               </Canvas>)");
    frames();
    auto& amount = engine::getComponent<AmountText>("Widgets");
    amount.InitValues(1000, 2500);
    EXPECT_EQ(textAt("Gain"), "+1.5K");
    // A next value of 0 means the end: 2500 moves into Now and Next shows "-". The Upgrade(9)
    // after it changes nothing.
    amount.Upgrade(0);
    amount.Upgrade(9);
    EXPECT_EQ(textAt("Now") + textAt("Next"), "2.5K-");

    EXPECT_EQ(textAt("Money"), "Event Cash");
    EXPECT_EQ(engine::getComponent<engine::Image>("Coin").sprite().name(), "cashEvent");
    EXPECT_EQ(Local2WorldCalculator::GetYScale(), 1);
}

TEST_F(Utilities, SmallHelpersKeepTheirRules) {
    const std::vector floors{7, 8, 9};
    const NegativeIndexList view(floors);
    // Floors are addressed from -1 downwards, so -1 is the first entry and -3 the third. Index 0
    // belongs to no floor and yields 0 rather than failing.
    EXPECT_EQ(std::tuple(view[-1], view[-3], view[0], view.Count()), std::tuple(7, 9, 0, 3));

    DirtyFlagContainer flags;
    // Each call stores the value it is given, so the results depend on their order, and a braced
    // list is evaluated from left to right. A key seen for the first time counts as changed.
    EXPECT_EQ((std::vector{flags.isDirty("a", 5), flags.isDirty("a", 5), flags.isDirty("a", 6)}),
              (std::vector{true, false, true}));
    EXPECT_EQ(engine::split(NameGenerator::CreateRandomName(), ' ').size(), 2U);

    SceneInfos infos(2);
    infos[0].SceneId = "B2";
    infos[1].SceneId = "A1";
    const CurrentSceneInfosState shown({{"B2", "Club"}}, infos, {"One", "Two", "Three"}, Location::Location2);
    // Being among the infos is not enough: A1 is there but is not shown.
    EXPECT_TRUE(shown.hasSceneId("B2") && !shown.hasSceneId("A1"));
    EXPECT_EQ(shown.getLocationName("B2"), "Two");
    EXPECT_EQ(shown.getLocationName("B4"), std::nullopt);
}

TEST_F(Utilities, LoggerWritesOnlyErrorsByDefault) {
    std::string lines;
    engine::log::setListener([&lines](engine::log::Level, std::string_view line) { lines += line; });
    VexLogger::Warning("Quiet");
    VexLogger::Error("Save failed");
    // The listener holds a reference to a local string, so it has to be removed before the test
    // returns.
    engine::log::setListener({});
    EXPECT_EQ(lines, "Vex: 0:(Error): <color=red>Save failed</color>");
}

} // namespace
} // namespace game
