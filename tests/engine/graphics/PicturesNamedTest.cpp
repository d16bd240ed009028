#include "engine/graphics/PicturesNamed.h"

#include "engine/scenefile/BlueprintReader.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using PicturesNamedTest = support::WorldTest;

struct Pose {
    static void describe(Binding<Pose>& bind) { ENGINE_BIND(picture); }

    std::string picture;
};

/// Names its pictures as text, as a game's own component may: in fields and in records.
struct Album : Component {
    static void describe(Binding<Album>& bind) { ENGINE_BIND(frames, caption, poses); }

    std::string frames;
    std::string caption;
    std::vector<Pose> poses;
};

ENGINE_COMPONENT(Album);

std::vector<std::string> picturesOf(std::string_view elements, HiddenParts hidden) {
    const XmlElement file = parseXml(fmt::format("<Scene>{}</Scene>", elements), "Album.xml");
    return picturesNamedBy(*BlueprintReader::readScene(file), hidden);
}

// What starts hidden or switched off is left out unless asked for; either way a range is spelt out, a list taken apart,
// a folder counts, and the words of a text name no folder.
TEST_F(PicturesNamedTest, NamesEveryPictureOfTheFieldsAndRecordsOfWhatIsAskedFor) {
    const std::string_view album = R"(
        <Canvas name="Canvas">
          <Album frames="effects/sparkle_{1..2}" caption="Stout Lenny, icons">
            <Pose picture="kit/arrow, kit/backdrop"/><Pose picture="{0} of {1}"/>
          </Album>
          <Object name="Hidden" active="false"><Image sprite="icons/cash"/></Object>
          <Object name="Off"><Album frames="people/story/StoutLenny" enabled="false"/></Object>
        </Canvas>)";
    std::vector<std::string> named{"effects/sparkle_1", "effects/sparkle_2", "icons", "kit/arrow", "kit/backdrop"};
    EXPECT_EQ(picturesOf(album, HiddenParts::Left), named);
    named.insert(named.end(), {"icons/cash", "people/story/StoutLenny"});
    EXPECT_EQ(picturesOf(album, HiddenParts::Included), named);
    EXPECT_EQ(takeFaults(), "");
}

} // namespace
} // namespace engine
