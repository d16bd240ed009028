#include "engine/base/Log.h"
#include "engine/scenefile/Assets.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// A message logged every frame fills the file only up to its limit; the rest still reaches standard error.
TEST(Log, StopsWritingItsFileAtTheLimitAndSaysSo) {
    const support::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "game.log";
    std::vector<std::string> heard;
    log::setListener([&heard](log::Level, std::string_view message) { heard.emplace_back(message); });
    ASSERT_TRUE(log::setFile(file.string(), 1000));

    for (int frame = 0; frame < 100; ++frame)
        log::error("no such location");
    log::setFile("");
    log::setListener({});

    const std::string written = readTextFile(file);
    EXPECT_LE(written.size(), 1000u);
    EXPECT_THAT(written, testing::StartsWith("error: no such location\n"));
    EXPECT_THAT(written, testing::EndsWith("the log is full; what follows goes to standard error only\n"));
    EXPECT_EQ(heard.size(), 100u);
}

} // namespace
} // namespace engine
