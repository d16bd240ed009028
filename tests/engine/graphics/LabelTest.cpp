#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/scenefile/Translator.h"
#include "support/WorldTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class LabelTest : public support::WorldTest {
protected:
    static Text& label(std::string_view text, Vec2 size) {
        Text& made = createObject("Label").add<Text>();
        made.object().setSize(size);
        made.setFontSize(40);
        made.setText(text);
        return made;
    }
};

TEST_F(LabelTest, WrapsThenShrinksThenOverflows) {
    struct Case {
        const char* text;
        Vec2 size;
        int lines;
        bool shrinks;
        bool overflows;
    };
    const Case cases[] = {
        {"Collect the takings", {0, 0}, 1, false, false},
        {"Collect the takings", {400, 40}, 1, false, false},
        {"Collect the takings", {240, 200}, 2, false, false},
        {"Collect the takings", {240, 40}, 1, true, false},
        {"Collect the takings", {90, 30}, 3, true, true},
        {"Consigliere", {150, 200}, 1, true, false},
        {"One\nTwo\n", {400, 200}, 3, false, false},
        {"你好世界你好世界", {165, 200}, 2, false, false},
        {"你好世界。你好世", {165, 200}, 3, false, false},
        // Cut in two, a word reads wrongly even with room below it for the second half.
        {"Consigliere", {50, 200}, 2, true, true},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(fmt::format("{} in {} x {}", expected.text, expected.size.x, expected.size.y));
        const Text& text = label(expected.text, expected.size);
        EXPECT_EQ(text.lineCount(), expected.lines);
        EXPECT_EQ(text.fittedFontSize() < 40, expected.shrinks);
        EXPECT_EQ(text.overflows(), expected.overflows);
    }
}

TEST_F(LabelTest, FitsTheRoomThatItAsksForAndAsksOnlyAfterAChange) {
    Text& text = label("Every family needs a friend at the docks", {0, 0});
    text.object().setSize({text.preferredWidth(), text.preferredHeight(text.preferredWidth())});
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_EQ(text.fittedFontSize(), 40);

    int changes = 0;
    stage().onPreferredSizeChanged = [&changes](Graphic&) { ++changes; };
    text.setText(std::string(text.text()));
    text.setFontSize(40);
    EXPECT_EQ(changes, 0);
    text.setText("Other words");
    EXPECT_EQ(changes, 1);
    stage().onPreferredSizeChanged = nullptr;
}

TEST_F(LabelTest, OnlyKnownTagsAreMarkup) {
    Text& text = label("<b>1 < 2</b> <color=#FF0000><size=9>x</size></color></b> <who> \xFF", {0, 0});
    EXPECT_EQ(text.plainText(), "1 < 2 x <who> \uFFFD");

    text.setMarkup(false);
    text.setText("<size=900>Boss");
    EXPECT_EQ(text.plainText(), "<size=900>Boss");
}

TEST_F(LabelTest, SceneFilesNameTextsByKey) {
    setTranslator(
        [](std::string_view key) { return key == "Buy" ? std::optional<std::string>("Kaufen") : std::nullopt; });
    loadXml(R"(<Text name="Known" text="@Buy"/><Text name="Unknown" text="@Sell"/>)");
    setTranslator(nullptr);

    EXPECT_EQ(getComponent<Text>("Known").text(), "Kaufen");
    EXPECT_THAT(takeFaults(), testing::HasSubstr("Sell"));
}

} // namespace
} // namespace engine
