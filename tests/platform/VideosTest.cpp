/*
 * Follows rewarded videos and a film from loading to their end. Every callback appends a word to
 * one string, so a single comparison checks which events came, how often and in what order. A load
 * is answered on a following frame, and frames then carry the showing through its five seconds.
 */
#include "PlatformTest.h"
#include "platform/net/Network.h"
#include "platform/video/RewardedVideos.h"
#include "platform/video/Screening.h"
#include "platform/video/VideoPlayer.h"

namespace platform {
namespace {

class VideosTest : public PlatformTest {
protected:
    VideosTest() {
        videos().setListener({
            .loaded = [this] { events += "loaded "; },
            .loadFailed = [this](int) { events += "loadFailed "; },
            .displayed = [this] { events += "displayed "; },
            .displayFailed = [this](int) { events += "displayFailed "; },
            .rewarded = [this](const std::string&) { events += "rewarded "; },
            .hidden = [this] { events += "hidden "; },
        });
    }

    void loadAndShow() {
        videos().load();
        frame();
        videos().show("FreeSafe");
    }

    std::string events;
};

TEST_F(VideosTest, AVideoPaysAfterFiveSecondsEvenWhileGameTimeStands) {
    // Stops game time while frames still advance the clock, so the five seconds must be counted in
    // unscaled time.
    engine::clock().setTimeScale(0);
    loadAndShow();
    // The waits stop just short of five seconds and then just past it, at 5.1.
    wait(4.9);
    EXPECT_EQ(events, "loaded displayed ");
    wait(0.2);
    EXPECT_EQ(events, "loaded displayed rewarded hidden ");
    EXPECT_FALSE(videos().isReady());
}

TEST_F(VideosTest, AVideoClosedEarlyPaysNothing) {
    loadAndShow();
    wait(2);
    screening().close();
    // Waits past the full length, so a reward that came late in spite of the closing would show.
    wait(5);
    EXPECT_EQ(events, "loaded displayed hidden ");
}

TEST_F(VideosTest, FailuresShowNothing) {
    // The first round fails to load and then has nothing to show, which gives two failures. The
    // second loads, and its show is made to fail.
    videos().failNextLoads();
    loadAndShow();
    videos().failNextShow();
    loadAndShow();
    frame();
    EXPECT_EQ(events, "loadFailed displayFailed loaded displayFailed ");
    EXPECT_FALSE(screening().isRunning());
}

TEST_F(VideosTest, AMachineWithoutANetworkLoadsNoneAndShowsTheOneItHas) {
    videos().load();
    frame();
    // The network goes after the load, so the video in hand still plays and pays, while the next
    // load fails.
    network().setView(NetworkView::loopbackOnly());
    videos().show("FreeSafe");
    wait(5.1);
    videos().load();
    frame();
    EXPECT_EQ(events, "loaded displayed rewarded hidden loadFailed ");
    EXPECT_FALSE(videos().isReady());
}

TEST_F(VideosTest, AsManyShowsFailAsAskedAndTheNextOnePays) {
    // Each round loads again, and "loaded" comes before every failed show as well. The third show
    // finds the count used up and pays.
    videos().failNextShow(2);
    loadAndShow();
    loadAndShow();
    loadAndShow();
    wait(5.1);
    EXPECT_EQ(events, "loaded displayFailed loaded displayFailed loaded displayed rewarded hidden ");
}

TEST_F(VideosTest, AFilmPlaysOnceItIsPreparedAndPaysNothing) {
    videoPlayer().prepare("videos/the_end.mp4");
    // Too early, as no frame has run since the film was prepared: the call does nothing and has to
    // be repeated.
    videoPlayer().play();
    EXPECT_FALSE(videoPlayer().isPlaying());
    frame();
    videoPlayer().play();
    wait(2);
    // The tolerance allows for three frames of a sixtieth of a second.
    EXPECT_NEAR(videoPlayer().time(), 2, 0.05);
    wait(3.1);
    EXPECT_FALSE(videoPlayer().isPlaying());
    // The listener for rewarded videos hears nothing of a film.
    EXPECT_EQ(events, "");
}

} // namespace
} // namespace platform
