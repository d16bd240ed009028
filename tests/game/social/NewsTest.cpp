/*
 * Checks the news panel from the outside: each test sets the surroundings it needs, such as the
 * machine's language, the sound setting or the server's answer, then mostly goes through openNews
 * and reads what the scene shows. Only the test of written dates calls Newsfeed directly, without
 * a scene. The device and the http object are shared with other tests, so what is changed there is
 * put back, either in the test or in the fixture's destructor.
 */
#include "engine/audio/AudioSource.h"
#include "game/foundation/online/account/UserController.h"
#include "game/foundation/state/GameManager.h"
#include "game/social/news/Newsfeed.h"
#include "platform/desktop/Device.h"
#include "platform/net/Http.h"
#include "support/GameTest.h"

#include <filesystem>
#include <set>

namespace game {
namespace {

class News : public support::GameTest {
protected:
    // The user is requested and given ten frames before the scene opens. Any responder must be set
    // before this call, and it then answers the account request as well as the news request.
    void openNews() {
        loadXml(R"(<Object name="Scripts"/>)");
        UserController::RequestCreateUser();
        frames(10);
        open("NewsfeedScene", engine::LoadMode::Added);
        frames(20);
    }

    // The content holds three children that are not key points, so six children mean three rows
    // and an empty list gives 0.
    static int keypointRows(std::string_view design) {
        return engine::getObject(std::string(design) + "/Viewport/Content").childCount() - 3;
    }

    // The responder outlives the fixture, so without this reset a canned answer would carry over
    // into the next test.
    ~News() override { platform::http().setResponder({}); }
};

TEST_F(News, TheSeededMessageShowsAsTheDonsWithItsKeyPoints) {
    openNews();
    EXPECT_TRUE(isVisible("GameFeedPanel"));
    EXPECT_FALSE(isVisible("DiscordFeedPanel"));
    EXPECT_EQ(textAt("GameFeedPanel/GameScrollView/Viewport/Content/HeadlinePanel/HeadlineText"),
              "Five cities are open for business");
    EXPECT_EQ(keypointRows("GameScrollView"), 3);

    // A reload that appended to the old rows would give 6 here instead of 3.
    play("tap BasePanel/ReloadButton\nwait 0.5");
    EXPECT_EQ(keypointRows("GameScrollView"), 3) << "filled anew, not twice";
}

TEST_F(News, TheMessageComesInTheMachinesLanguage) {
    const std::string english = "Five cities are open for business";
    // A set drops equal headlines, so two languages that shared one message would leave the count
    // below 8.
    std::set<std::string> headlines;
    for (const auto& folder : std::filesystem::directory_iterator("assets/text")) {
        if (!folder.is_directory()) continue;
        const std::string language = folder.path().filename().string();
        platform::device().language = language;
        openNews();
        const std::string headline = textAt("GameFeedPanel/GameScrollView/Viewport/Content/HeadlinePanel/HeadlineText");
        // Both directions are checked at once: the English folder must give the English headline,
        // and another folder must not fall back to it.
        EXPECT_EQ(headline == english, language == "English") << language << ": " << headline;
        headlines.insert(headline);
        // The panel is closed so that the next round opens it anew in the next language.
        play("tap NewsfeedPanel/ExitButton\nwait 1");
    }
    platform::device().language = "English";
    EXPECT_EQ(headlines.size(), 8U) << "each language its own message";
}

TEST_F(News, TheDateReadsAsEachLanguageWritesIt) {
    // Noon in UTC, so that the day is the same in any zone that the test machine may keep.
    const double firstOfJanuary = 1767268800;
    const double lastOfAugust = 1756641600;
    // The two days differ in weekday, month, year and number of digits. Japanese is expected in
    // the English form.
    const struct {
        Language language;
        std::string_view january;
        std::string_view august;
    } dates[] = {
        {Language::English, "Thursday, January 1, 2026", "Sunday, August 31, 2025"},
        {Language::German, "Donnerstag, 1. Januar 2026", "Sonntag, 31. August 2025"},
        {Language::French, "jeudi 1 janvier 2026", "dimanche 31 août 2025"},
        {Language::Spanish, "jueves, 1 de enero de 2026", "domingo, 31 de agosto de 2025"},
        {Language::Italian, "giovedì 1 gennaio 2026", "domenica 31 agosto 2025"},
        {Language::Portuguese, "quinta-feira, 1 de janeiro de 2026", "domingo, 31 de agosto de 2025"},
        {Language::Russian, "четверг, 1 января 2026 г.", "воскресенье, 31 августа 2025 г."},
        {Language::ChineseSimplified, "2026年1月1日星期四", "2025年8月31日星期日"},
        {Language::Japanese, "Thursday, January 1, 2026", "Sunday, August 31, 2025"},
    };
    for (const auto& date : dates) {
        EXPECT_EQ(Newsfeed::longDate(firstOfJanuary, date.language), date.january);
        EXPECT_EQ(Newsfeed::longDate(lastOfAugust, date.language), date.august);
    }
}

// The two languages differ on purpose: a French date here would mean that the player's choice had
// been used instead of the device's language.
TEST_F(News, TheDateIsInTheMachinesLanguageWhateverThePlayerChose) {
    platform::device().language = "German";
    Locale::switchLanguage(Language::French);
    openNews();
    const std::string date = textAt("GameFeedPanel/GameScrollView/Viewport/Content/DatePanel/DateText");
    platform::device().language = "English";
    EXPECT_EQ(date, "Donnerstag, 1. Januar 2026") << "the seeded message is of noon on the first of January";
}

TEST_F(News, ThePanelsSoundFollowsTheSoundSetting) {
    for (const bool soundOn : {false, true}) {
        GameManager::soundOn = soundOn;
        openNews();
        // The setting is changed before the panel opens, so this covers the state on opening, not
        // a switch while it is open.
        EXPECT_EQ(engine::getComponent<engine::AudioSource>("PanelAudio/Notice").isMuted(), !soundOn);
        play("tap NewsfeedPanel/ExitButton\nwait 1");
    }
}

// Three headers stand against two contents. The panel must not pair up the first two and drop the
// third: it shows no rows at all.
TEST_F(News, UnequalKeyPointsShowNoneAndAFailureSaysSo) {
    platform::http().setResponder([](const platform::HttpRequest&) {
        return platform::HttpResponse{
            .status = 200,
            .body = R"({"status":"success","panelDesignIndex":"0","newsHeader":"Hi","introPersonName":"Ann",)"
                    R"("introIcon":"7","introText":"x","keyPointHeaders":["a","b","c"],"keyPointContent":["1","2"],)"
                    R"("messageTimestamp":"0"})"};
    });
    openNews();
    EXPECT_TRUE(isVisible("DiscordFeedPanel/DiscordLinkPanel/LinkButton"));
    EXPECT_EQ(keypointRows("DiscordScrollView"), 0);

    platform::http().setResponder([](const platform::HttpRequest&) { return platform::HttpResponse{.status = 500}; });
    // The panel is already open with a good answer when the server starts to fail, so the error
    // has to appear on a reload, and the exit must still work afterwards.
    play("tap BasePanel/ReloadButton\nwait 0.5");
    EXPECT_TRUE(isVisible("RefreshErrorPanel"));
    play("tap NewsfeedPanel/ExitButton\nwait 1");
    EXPECT_FALSE(isVisible("NewsfeedPanel"));
}

} // namespace
} // namespace game
