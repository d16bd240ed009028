/*
 * Checks how animation files are read: a mistake is reported at its line, frame ranges expand as
 * written, and the files under animations pass the library's own check. The broken files are built
 * in memory: errorOf wraps one bad line in a small document, reads it and hands back the error
 * text, which the table test then searches.
 */
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Keys.h"
#include "engine/animation/StateMachineReader.h"
#include "engine/base/Strings.h"
#include "engine/scenefile/Assets.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using AnimationFileTest = support::WorldTest;

std::string errorOf(std::string_view secondLine) {
    try {
        const std::string text = "<Animation bools='On'>\n" + std::string(secondLine) + "\n</Animation>";
        readStateMachine(parseXml(text, "broken.xml"), "broken");
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(AnimationFileTest, AMistakeNamesItsLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Track wobble='1'/>", "wobble"},
        {"<Track x='0: 1; 1 sideways: 2'/>", "sideways"},
        {"<Track x='1: 1; 0: 2'/>", "forwards"},
        {"<Track x='0: far'/>", "far"},
        {"<Track frames='puff_{0..'/>", "puff_"},
        {"<Track Animator.mood='1'/>", "mood"},
        {"<Track Juggler.balls='1'/>", "Juggler"},
        {"<State name='A' next='B'/>", "\"B\""},
        {"<State name='A' lenght='1'/>", "lenght"},
        {"<State name='A'/><State name='A'/>", "already"},
        {"<State name='A'><Go to='A' when='Off'/></State>", "Off"},
        {"<State name='A' length='1'><Event at='2' call='late'/></State>", "outside"},
        {"<State name='A' clip='fixtures/door:Gone'/>", "Gone"},
    };
    for (const auto& [line, word] : mistakes) {
        const std::string error = errorOf(line);
        EXPECT_TRUE(error.starts_with("broken.xml:2:") && contains(error, word)) << line << " gave " << error;
    }
}

// Zeros in the bounds carry over to the names: {02..00} counts down as 02, 01, 00, while {9..11}
// simply grows a digit.
TEST_F(AnimationFileTest, FrameRangesCountBothWaysAndPad) {
    EXPECT_EQ(join(expandFrames("a_{9..11} b c{02..00}x"), " "), "a_9 a_10 a_11 b c02x c01x c00x");
}

TEST_F(AnimationFileTest, EveryFileIsSound) {
    const AssetList files = listAssets("animations", ".xml");
    // Without this, an empty listing would pass with nothing checked.
    ASSERT_FALSE(files.empty());
    for (const auto& [address, file] : files)
        animations().check(address);
}

} // namespace
} // namespace engine
