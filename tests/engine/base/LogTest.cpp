#include "engine/base/Log.h"
#include "engine/scenefile/Assets.h"
#include "support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

class Log : public testing::Test {
protected:
    void SetUp() override {
        log::setListener([this](log::Level, std::string_view message) { heard.emplace_back(message); });
        ASSERT_TRUE(log::setFile(file.string(), 1000));
    }

    /// What the file holds once it is closed.
    std::string written() {
        log::setFile("");
        log::setListener({});
        return readTextFile(file);
    }

    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "game.log";
    std::vector<std::string> heard;
};

// Messages logged every frame fill the file only up to its limit; the rest still reaches standard error.
TEST_F(Log, StopsWritingItsFileAtTheLimitAndSaysSo) {
    for (int frame = 0; frame < 100; ++frame)
        log::error(fmt::format("no such location at frame {}", frame));

    const std::string text = written();
    EXPECT_LE(text.size(), 1000u);
    EXPECT_THAT(text, testing::StartsWith("error: no such location at frame 0\n"));
    EXPECT_THAT(text, testing::EndsWith("the log is full; what follows goes to standard error only\n"));
    EXPECT_EQ(heard.size(), 100u);
}

// The same message every frame is one line and a count, whatever its stamp; the listener still hears each.
TEST_F(Log, CountsAMessageThatComesAgainInPlaceOfWritingIt) {
    log::error("Vex: 1:", "no such location");
    log::error("Vex: 2:", "no such location");
    log::error("Vex: 3:", "no such location");
    log::info("Vex: 4:", "no such location");
    log::info("Vex: 5:", "saved");
    log::info("Vex: 6:", "saved");
    log::info("Vex: 7:", "loaded");

    EXPECT_EQ(written(), "error: Vex: 1:no such location\n"
                         "info: the line above again 2 times, the last at Vex: 3:\n"
                         "info: Vex: 4:no such location\n"
                         "info: Vex: 5:saved\n"
                         "info: the line above once more, the last at Vex: 6:\n"
                         "info: Vex: 7:loaded\n");
    EXPECT_THAT(heard,
                testing::ElementsAre("Vex: 1:no such location", "Vex: 2:no such location", "Vex: 3:no such location",
                                     "Vex: 4:no such location", "Vex: 5:saved", "Vex: 6:saved", "Vex: 7:loaded"));
}

// A line that never stops is still counted once a minute of frames, so a log read while the game runs shows it.
TEST_F(Log, WritesTheCountOfALongRunOfRepeatsEveryMinuteOfFrames) {
    for (int frame = 0; frame < 3601; ++frame)
        log::error("no such location");

    EXPECT_EQ(written(), "error: no such location\n"
                         "info: the line above again 3600 times\n");
}

} // namespace
} // namespace engine
