/*
 * Checks what the desktop platform does outside the game's own window: reminders, web links, the
 * system's language and crash reports. Time is moved by shifting the engine's clock, so hours pass
 * at once, and a restart stands for closing and reopening the game. The link and crash tests use
 * real processes and read what those leave in the test's folder.
 */
#include "platform/desktop/Desktop.h"
#include "PlatformTest.h"
#include "engine/base/WallClock.h"
#include "platform/desktop/CrashReports.h"
#include "platform/desktop/Device.h"
#include "platform/desktop/Notifications.h"

#include <csignal>
#include <thread>

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using DesktopTest = PlatformTest;

void remindIn(int id, double hours) {
    notifications().schedule(
        {.id = id, .title = "Boss", .text = "Come back", .fireTime = engine::WallClock::localNow().addHours(hours)});
}

TEST_F(DesktopTest, AReminderIsShownOnceAtItsLatestTime) {
    engine::clock().setZone("Europe/Berlin");
    remindIn(3, 1);
    remindIn(3, 12);
    restart();
    // The second reminder replaced the first under the same id: at 11.9 hours the one for hour 1
    // would be long due, yet the status is still Scheduled. The next shift makes it 12.1 hours.
    engine::clock().shift(engine::TimeSpan::fromHours(11.9));
    frame();
    EXPECT_EQ(notifications().status(3), NotificationStatus::Scheduled);

    engine::clock().shift(engine::TimeSpan::fromHours(0.2));
    wait(1);
    EXPECT_THAT(desktop().shownNotices(), ElementsAre("Boss: Come back"));
    notifications().cancel(3);
    EXPECT_EQ(notifications().status(3), NotificationStatus::Unknown);
}

TEST_F(DesktopTest, AReminderThatFellDueWhileTheGameWasClosedIsNotShown) {
    remindIn(2, 48);
    engine::clock().shift(engine::TimeSpan::fromDays(3));
    restart();
    frame();
    EXPECT_EQ(notifications().status(2), NotificationStatus::Delivered);
    EXPECT_THAT(desktop().shownNotices(), ElementsAre());
}

TEST_F(DesktopTest, TheOpenerGetsAWebLinkAsOneArgumentAndNothingElse) {
    // Writes each argument on a line of its own, so one line in the log means one argument, and a
    // refused link that got through would add another.
    folder.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >>\"$0.log\"\n");
    std::filesystem::permissions(folder.path() / "bin/xdg-open", std::filesystem::perms::owner_all);
    const std::string searchPath = std::getenv("PATH");
    ::setenv("PATH", (folder.path() / "bin").c_str(), 1);

    Desktop attached(true);
    for (const char* refused : {"--help", "file:///bin/sh", "/bin/sh", ""})
        EXPECT_FALSE(attached.openUrl(refused));
    // The space would split the link and $(id) would run if a shell read it; the log must show
    // both untouched.
    EXPECT_TRUE(attached.openUrl("https://example.org/a b;$(id)"));
    ::setenv("PATH", searchPath.c_str(), 1);

    // The opener may still be running when openUrl returns, so this waits for its log, up to about
    // ten seconds.
    for (int tries = 0; tries < 1000 && folder.read("bin/xdg-open.log").empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(folder.read("bin/xdg-open.log"), "https://example.org/a b;$(id)\n");
}

TEST_F(DesktopTest, LocalesHaveTheirLanguage) {
    // Chinese is told apart by country, and "kok" must not pass for a language whose code is "ko".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "German"},      {"C.UTF-8", "English"},
        {"zh_CN", "ChineseSimplified"}, {"zh_TW.UTF-8", "ChineseTraditional"},
        {"fr@euro", "French"},          {"kok_IN", "Unknown"}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(languageOfLocale(locale), language);
}

TEST_F(DesktopTest, ACrashLeavesAReportAndStillEndsTheProgram) {
    const auto crash = [this] {
        CrashReports reports(folder.path() / "crashes.log", true);
        reports.start("key");
        reports.setUserId("42");
        std::abort();
    };
    // The crash happens in a child process, so only the file carries the report back here.
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
    EXPECT_THAT(folder.read("crashes.log"), testing::ContainsRegex("user \"42\"\n.*test-platform"));
}

} // namespace
} // namespace platform
