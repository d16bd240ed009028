/*
 * Starts the game with different saves, preferences and device properties, and checks where it
 * heads, how it sets itself up, which reminders it plans and how its clock agrees with the
 * server's. Time is moved by the scripts: "wait" lets frames run, while "clock" moves the clock by
 * a number of seconds, forwards or back. A pause is a "minimise", and that is when reminders are
 * planned anew. The tests of the server's day talk to a running server over HTTP.
 */
#include "FoundationTest.h"
#include "engine/base/Json.h"
#include "engine/base/WallClock.h"
#include "engine/graphics/Screen.h"
#include "game/foundation/notifications/NotificationManager.h"
#include "game/foundation/scenes/LoadingPanelController.h"
#include "game/foundation/startup/SystemSettings.h"
#include "game/foundation/time/GameClock.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Device.h"
#include "platform/desktop/Notifications.h"
#include "wire/Protocol.h"

#include <httplib.h>
#include <rapidcheck.h>

namespace game {
namespace {

using Start = FoundationTest;

TEST_F(Start, FirstStartShowsTheLogoAndHeadsForTheMap) {
    boot();
    // The logo must still be there after 2.9 s; only then does the script wait for the loading
    // scene.
    play("wait 2.9\nexpect Logo/Name Corvado\nuntil-scene LoadingScene 1\nwait 0.1\nexpect City \"New York\"");
    EXPECT_EQ(LoadingPanelController::getSceneToLoad(), "MapScene");
    EXPECT_EQ(platform::preferences().getInt("FirstStart"), 1);
    EXPECT_TRUE(SaveFiles::JsonOrEncryptedFileExists(FileType::Game));
}

TEST_F(Start, LaterStartsGoWhereThePlayerWas) {
    // A FirstStart of 1 leads to the map even with a business open. Later the save decides: D3
    // opens if its production scene was open, otherwise the fight scene does. The event's id is a
    // scene name already and gets no prefix, and C1 leads to Scene_A1 instead.
    const std::vector<std::tuple<int, std::string, std::string>> routes{
        {1, R"({"savedActiveSceneId":"D3","productionSceneOpen":true})", "MapScene"},
        {2, R"({"savedActiveSceneId":"D3","productionSceneOpen":true})", "Scene_D3"},
        {3, R"({"savedActiveSceneId":"D3"})", "FightSystemScene"},
        // Only a business offers an old version's save the fresh start that it needs.
        {3, R"({"savedActiveSceneId":"D3","savedVersion":"1.0"})", "Scene_D3"},
        {3, R"({"savedActiveSceneId":"Scene_Event","productionSceneOpen":true})", "Scene_Event"},
        {3, R"({"savedActiveSceneId":"C1","productionSceneOpen":true})", "Scene_A1"}};
    for (const auto& [firstStart, save, target] : routes) {
        restart();
        platform::preferences().setInt("FirstStart", firstStart);
        SaveFiles::SaveJSon(FileType::Game, support::gameSaveWith(save));
        open("StartAnimation");
        EXPECT_EQ(LoadingPanelController::getSceneToLoad(), target);
    }
}

TEST_F(Start, MemoryDecidesTheTier) {
    // The values lie right at the limits: 1499 is the last of the lowest tier and 1500 the first
    // of the next, just as 3499 and 3500 part the upper two.
    const std::vector<std::tuple<int, std::string, int>> tiers{{1499, "SuperLowEndDevice", 20},
                                                               {1500, "LowEndDevice", 25},
                                                               {3499, "MidEndDevice", 30},
                                                               {3500, "HighEndDevice", 60}};
    for (const auto& [megabytes, name, frameRate] : tiers) {
        restart();
        platform::device().memoryMegabytes = megabytes;
        open("StartAnimation");
        EXPECT_EQ(SystemSettings::GetDeviceTypeAsString(), name);
        EXPECT_EQ(engine::screen().frameRate(), frameRate);
    }
}

TEST_F(Start, WithoutASaveTheIntroWaitsAndJudgesTheMachineSlower) {
    loadXml(R"(<AudioSource name="Music" clip="music/story" loop="true" playOnEnable="true">
                 <BeginAnimation music="."/>
               </AudioSource>)");
    wait(25);
    // The tier is the one that goes with 30 frames a second when memory decides, but here the rate
    // stays at 60: the intro's judgement changes the tier alone.
    EXPECT_EQ(SystemSettings::GetDeviceTypeAsString(), "MidEndDevice");
    EXPECT_EQ(engine::screen().frameRate(), 60);

    engine::getObject("Music").send("OnStartButtonClicked");
    EXPECT_EQ(LoadingPanelController::getSceneToLoad(), "MapScene");
}

TEST_F(Start, LowMemoryAlertsOnce) {
    open("StartAnimation");
    open("TestYard");
    platform::device().reportLowMemory();
    play("until Alert\nwait 0.5\ntap Alert/ContinueButton");
    // The first alert has been closed by now, so a second one would show.
    platform::device().reportLowMemory();
    wait(1);
    EXPECT_FALSE(isVisible("Alert"));
}

TEST_F(Start, EachPauseMovesTheRemindersUnlessTheyAreOff) {
    const auto hoursUntil = [](int id) {
        return (platform::notifications().find(id)->fireTime - engine::WallClock::utcNow()).totalHours();
    };
    open("TestYard");
    // The second pause comes an hour after the first. Reminders left as they were would be due in
    // 47 and 11 hours; the full 48 and 12 show that the pause moved them.
    play("minimise\nclock +3600\nrestore\nminimise\nrestore");
    EXPECT_NEAR(hoursUntil(2), 48, 0.01);
    EXPECT_NEAR(hoursUntil(3), 12, 0.01);

    // The 50000 s are almost 14 hours, so the 12-hour reminder has been delivered when the game
    // pauses again.
    play("clock +50000\nwait 0.1\nminimise\nrestore");
    EXPECT_FALSE(platform::notifications().find(3)) << "a reminder that was delivered is not repeated at once";

    loadXml(R"(<Object name="Switch">
                 <PushNotificationController OnButton="On" OffButton="Off"/><Object name="On"/><Object name="Off"/>
               </Object>)");
    // The click on the button that shows while reminders are on turns them off: that button
    // disappears, and the next pause plans nothing.
    engine::getObject("Switch").send("NotificationsButtonClickedON");
    EXPECT_FALSE(engine::findObject("Switch/On"));
    play("minimise\nrestore");
    EXPECT_FALSE(platform::notifications().find(3));
}

TEST_F(Start, TheRemindersThatNoFlowSendsGoOutOnTheirOwnChannels) {
    open("TestYard");
    NotificationManager::sendBarrierNotificationAndroid(100);
    NotificationManager::sendTestNotificationAndroid();
    // The barrier's delay is the argument given above, while the test reminder has a fixed one of
    // 60 s. The tolerance allows for the time that passes between sending and looking.
    const std::vector<std::tuple<int, std::string, std::string, double>> sent{
        {0, "barrier_channel", "Your blockade has been removed come back soon!", 100},
        {4, "test_channel", "Notification", 60}};
    for (const auto& [id, channel, text, seconds] : sent) {
        const auto notification = platform::notifications().find(id);
        ASSERT_TRUE(notification) << id;
        EXPECT_EQ(std::tie(notification->channel, notification->text), std::tie(channel, text));
        EXPECT_NEAR((notification->fireTime - engine::WallClock::utcNow()).totalSeconds(), seconds, 0.1);
    }
}

TEST_F(Start, AReminderDueOnTheGamesClockIsShownAfterTheClockWasSetBackADay) {
    open("TestYard");
    NotificationManager::sendBarrierNotificationAndroid(100);
    // The reminder is due after 100 s of play. If it were held against the clock that was set
    // back, it would come a day late; instead nothing shows at 99 s and one notice does by 101 s.
    play("clock -86400\nwait 99");
    EXPECT_TRUE(platform::desktop().shownNotices().empty());
    play("wait 2");
    EXPECT_EQ(platform::notifications().status(0), platform::NotificationStatus::Delivered);
    EXPECT_EQ(platform::desktop().shownNotices().size(), 1u);
}

TEST_F(Start, TheGamesServerIsNeverAheadOfTheGamesClock) {
    // What the server takes for now shows in its offer, which starts on the server's own day.
    httplib::Client client(wire::serverAddress.get());
    // The signed path is sent as it is, since encoding it once more would change it.
    client.set_url_encode(false);
    const auto account = engine::Json::parse(client.Get(wire::signedPath("create_user/PC/English"))->body);
    const std::string offerForm = "get_time_limited_offer" + wire::pathSegment(account.at("id").text()) +
                                  wire::pathSegment(wire::makeApiSecret(account.at("secret").text()));
    // Asks anew on each call and signs the path each time, so the answer reflects the server's
    // time at that moment.
    const auto serverDay = [&] {
        return engine::Json::parse(client.Get(wire::signedPath(offerForm))->body).at("start").toInt64();
    };
    // Midnight of the game's current day in Unix seconds, the same form as the start of the offer.
    const auto gameDay = [] { return static_cast<std::int64_t>(GameClock::utcNow().date().unixSeconds()); };
    open("TestYard");

    // The clock set back a day, then put right while a request is under way, before the game's next frame.
    play("clock -86400\nwait 1");
    // No frame has run since the shift, so the server may still lag behind; it must only not be
    // ahead. After the wait below, the two days have to be equal.
    engine::clock().shift(engine::TimeSpan::fromDays(1));
    EXPECT_LE(serverDay(), gameDay());
    play("wait 1");
    EXPECT_EQ(serverDay(), gameDay());

    // The machine asleep over midnight with the clock set back: the game's clock counts the sleep, and so does its
    // server's, before a frame has run since.
    play("clock -86400\nwait 1");
    // Unlike a shift, this is time that really goes by, so both clocks must count it at once,
    // without a frame in between.
    engine::clock().pass(engine::TimeSpan::fromHours(13));
    EXPECT_EQ(serverDay(), gameDay());

    // Any moves of the clock, each seen by a frame or not before the server is asked.
    const bool held = rc::check("the server's day against the game's", [&] {
        const auto moves = *rc::gen::container<std::vector<std::pair<int, bool>>>(
            rc::gen::pair(rc::gen::inRange(-3 * 86400, 3 * 86400), rc::gen::arbitrary<bool>()));
        // Each case starts at the same noon, and the game's clock forgets the moves of the case
        // before, so that a failing list of moves can be replayed by itself.
        engine::clock().simulate(engine::DateTime(2026, 1, 5, 12, 0, 0, engine::DateTime::Kind::Utc));
        GameClock::forget();
        play("wait 0.05");
        for (const auto& [seconds, seenByAFrame] : moves) {
            engine::clock().shift(engine::TimeSpan::fromSeconds(seconds));
            if (seenByAFrame) play("wait 0.05");
            // Before the next frame the server may be behind but never ahead; after it the days
            // must match, whatever the moves so far.
            RC_ASSERT(serverDay() <= gameDay());
            play("wait 0.05");
            RC_ASSERT(serverDay() == gameDay());
        }
    });
    // The check only returns its result, so without this line a broken property would not fail the
    // test.
    EXPECT_TRUE(held);
}

} // namespace
} // namespace game
