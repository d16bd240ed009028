/*
 * Checks how event descriptions are read from a JSON file in the data folder, and how their
 * pictures are loaded and sliced. Each test writes the file first and then restarts the game,
 * because the first access to the shared instance decides whether the file is loaded for that run.
 */
#include "game/social/events/EventInfos.h"
#include "engine/base/Json.h"
#include "engine/graphics/render/Texture.h"
#include "platform/files/Preferences.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Json;

class EventDescriptions : public support::GameTest {
protected:
    /// A file of two events, the second one listed twice; the later description holds.
    void writeFile(const std::string& picturePath) const {
        // Keys and values pair up by position, so "Picture" gets the given path and "Elsewhere" a
        // path outside the data folder.
        const auto event = [&](bool enabled, const std::string& title) {
            return Json::object({{"enabled", enabled},
                                 {"eventId", "7"},
                                 {"sceneId", "Scene_Event"},
                                 {"_eventPropertyHashKeys", Json::array({"EventTitle", "Picture", "Elsewhere"})},
                                 {"_eventPropertyHashVals", Json::array({title, picturePath, "/etc/hostname"})}});
        };
        // The two Harvest entries differ in both title and enabled flag, which shows which of them
        // was kept.
        const Json file =
            Json::object({{"_enabledEventNames", Json::array({"Carnival"})},
                          {"eventInfos4SceneKeys", Json::array({"Carnival", "Harvest", "Harvest"})},
                          {"eventInfos4SceneVals",
                           Json::array({event(true, "Carnival"), event(true, "Old"), event(false, "Harvest")})}});
        dataFolder().write("EventData.json", file.dump());
    }

    // The width is the caller's, since the slice sizes are worked out from it.
    std::string writePicture(int width) const {
        const auto path = (dataFolder().path() / "carnival.png").string();
        engine::Bitmap(width, 20, {255, 0, 0, 255}).writePng(path);
        return path;
    }
};

TEST_F(EventDescriptions, TheFileIsReadOnceAndALaterDescriptionWins) {
    writeFile("");
    restart();
    EXPECT_FALSE(EventInfos::getInstance(false).isEventEnabled("Carnival")) << "the first call did not load";
    EXPECT_FALSE(EventInfos::getInstance(true).isEventEnabled("Carnival")) << "and the file is not read later";

    // Only a new run gives a first call again, this time one that loads.
    restart();
    EventInfos& infos = EventInfos::getInstance(true);
    EXPECT_TRUE(infos.isEventEnabled("Carnival"));
    EXPECT_FALSE(infos.isEventEnabled("Harvest"));
    // The first Harvest entry would have answered "Old".
    EXPECT_EQ(infos.getProperty("Harvest", "EventTitle"), "Harvest");
    EXPECT_EQ(infos.getProperty("Carnival", "Missing"), std::nullopt);
    EXPECT_FALSE(infos.isEventEnabled("Nothing"));
}

TEST_F(EventDescriptions, ABrokenSaveOrNonsenseLeavesNoEvent) {
    writeFile("");
    // The file itself is well formed here, so the counter alone keeps the event out.
    platform::preferences().setInt("VexDeleteBrokenFileCounter", 1);
    restart();
    EXPECT_FALSE(EventInfos::getInstance(true).isEventEnabled("Carnival"));

    // With the counter back at 0, only the malformed text can be the cause: it lacks its closing
    // brace and has a number in place of the key list.
    platform::preferences().setInt("VexDeleteBrokenFileCounter", 0);
    dataFolder().write("EventData.json", "{\"eventInfos4SceneKeys\": 3");
    restart();
    EXPECT_FALSE(EventInfos::getInstance(true).isEventEnabled("Carnival"));
}

TEST_F(EventDescriptions, APictureIsCutIntoSlicesAndOnlyTheDataFolderIsRead) {
    writeFile(writePicture(100));
    restart();
    EventInfos& infos = EventInfos::getInstance(true);
    // An empty text means that the picture is available; otherwise the text gives the reason.
    EXPECT_EQ(infos.checkSpriteAvailability("Carnival", "Picture"), "");
    EXPECT_EQ(infos.checkSpriteAvailability("Carnival", "Elsewhere"), "file not found in /etc/hostname");
    EXPECT_NE(infos.checkSpriteAvailability("Carnival", "Nope")->find("file info not found"), std::string::npos);
    EXPECT_EQ(infos.getSprites("Carnival", "Elsewhere", 1), std::nullopt);

    loadXml(R"(<Canvas name="Canvas"/>)");
    // The first request returns nothing but starts the load, so the same call has to be repeated
    // some frames later.
    EXPECT_EQ(infos.getSprites("Carnival", "Picture", 3), std::nullopt) << "it loads first";
    frames(30);
    const auto slices = infos.getSprites("Carnival", "Picture", 3);
    ASSERT_TRUE(slices);
    ASSERT_EQ(slices->size(), 3U);
    // 100 pixels in 3 slices give 33 each with 1 left over, which the last slice takes: 100 - 2 *
    // 33 = 34.
    EXPECT_EQ((*slices)[0].shape().source.size().x, 33);
    EXPECT_EQ((*slices)[2].shape().source.size().x, 34);
    EXPECT_FALSE(isVisible("LoadScreen")) << "hidden once all have loaded";
}

} // namespace
} // namespace game
