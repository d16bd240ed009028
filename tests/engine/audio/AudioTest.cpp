/*
 * Plays clips through the world's mixer and checks how long a source counts as playing, what
 * volume each play is recorded with, and that an unknown clip is reported as a fault. Sources are
 * built from scene XML, and the tests then let time pass with wait. Each test runs once with a
 * device opened and once without, so its expectations must hold for both.
 */
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "support/WorldTest.h"

#include <cstdlib>

namespace engine {
namespace {

/// Runs with no device, and with one that plays into the void.
class AudioTest : public support::WorldTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) return;
        // SDL reads this variable when its audio starts, so it must be set before openDevice.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(mixer().openDevice());
    }

    static AudioSource& make(const std::string& attributes) {
        const std::string xml = "<Object name='Speaker'><AudioSource " + attributes + "/></Object>";
        return loadXml(xml).holder().get<AudioSource>("Speaker");
    }
};

TEST_P(AudioTest, AClipLastsItsLengthLessPauses) {
    AudioSource& speaker = make("clip='effects/click' playOnEnable='true'");
    const float length = mixer().clipLength("effects/click");
    ASSERT_TRUE(length > 0.01 && length < 1) << length;

    // The suspension and the pause each last longer than the clip, so it can still be playing
    // after resume only if neither counts towards its length.
    mixer().setSuspended(true);
    wait(1);
    mixer().setSuspended(false);
    speaker.pause();
    wait(1);
    EXPECT_FALSE(speaker.isPlaying());
    speaker.resume();
    EXPECT_TRUE(speaker.isPlaying());
    wait(length + 0.05);
    EXPECT_FALSE(speaker.isPlaying());
}

TEST_P(AudioTest, MusicLoopsWhileItsObjectIsActiveAndHasItsOwnSwitch) {
    mixer().setSoundOn(false);
    AudioSource& speaker = make("clip='music/map' volume='0.5' loop='true' playOnEnable='true'");
    speaker.playOneShot("effects/click");
    ASSERT_EQ(mixer().history().size(), 2);
    EXPECT_EQ(mixer().history()[0].volume, 0.5f);
    EXPECT_EQ(mixer().history()[1].volume, 0);

    const float length = mixer().clipLength("music/map");
    ASSERT_TRUE(length > 10 && length < 300) << length;
    // A source that did not loop would have ended a second ago.
    wait(length + 1);
    EXPECT_TRUE(speaker.isPlaying());
    speaker.object().setActive(false);
    EXPECT_FALSE(speaker.isPlaying());
}

TEST_P(AudioTest, AMissingClipIsAFault) {
    mixer().playOnce("effects/unheardOf");
    EXPECT_TRUE(contains(takeFaults(), "effects/unheardOf"));
}

INSTANTIATE_TEST_SUITE_P(Device, AudioTest, testing::Bool());

} // namespace
} // namespace engine
