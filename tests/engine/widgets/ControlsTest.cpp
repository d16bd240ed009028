/*
 * Drives buttons, toggles, sliders, text fields and dropdowns the way a player does, with queued
 * taps, drags, text and keys, and then looks at their state. Listeners and the sound player add
 * words to one shared list, heard, so a single comparison shows what ran, in which order, and that
 * nothing else did. A test that reuses the list for a second part clears it first.
 */
#include "WidgetScene.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ControlsTest : public WidgetScene {
protected:
    // Queues the text ahead of the keys, so the keys edit what was just typed.
    void type(std::string text, std::initializer_list<EditKey> keysAfter = {}) {
        input().queueText(std::move(text));
        for (const EditKey key : keysAfter)
            input().queueKey(key);
        frames();
    }
};

TEST_F(ControlsTest, ButtonsAnswerUnlessLocked) {
    Control::setSoundPlayer([this](std::string_view sound) { heard.emplace_back(sound); });
    for (const std::string name : {"Buy", "Locked", "Bare"}) {
        note(at("Buttons").get<Button>(name).onClick, name);
        tap("Buttons/" + name);
    }
    // Buy plays its sound before its listener runs, Locked gives neither, and Bare has a listener
    // but no sound.
    EXPECT_EQ(heard, (Words{"click", "Buy", "Bare"}));
    EXPECT_TRUE(at("Buttons/Receipt").isActive());
    EXPECT_EQ(at("Buttons/Locked").get<CanvasGroup>().saturation(), 0);

    heard.clear();
    // A greyed button still answers, but one under a group that is not interactable does not, so
    // these two taps leave one word.
    at("Buttons/Bare").get<Button>().setGreyed(true);
    tap("Buttons/Bare");
    at("Buttons").add<CanvasGroup>().setInteractable(false);
    tap("Buttons/Bare");
    EXPECT_EQ(heard, Words{"Bare"});
}

TEST_F(ControlsTest, AButtonMayNameOnlyASoundThatTheGameKnows) {
    Control::setSoundPlayer([this](std::string_view sound) { heard.emplace_back(sound); },
                            [](std::string_view sound) { return sound == "bell"; });
    loadXml(R"(<Button name="Bell" sound="bell"/>
               <Button name="Silent" sound=""/>
               <Button name="Hum" sound="hum"/>)");
    EXPECT_THAT(takeFaults(), AllOf(HasSubstr("Test.xml:3:"), HasSubstr("\"hum\""), Not(HasSubstr("Test.xml:2:"))));
}

TEST_F(ControlsTest, AButtonSinksButStillTakesTheTapAtItsEdge) {
    Object& buy = at("Buttons/Buy");
    note(buy.get<Button>().onClick, "click");
    const Rect resting = buy.worldRect();

    // Presses one unit inside the corner, a point the shrunken button may no longer cover; letting
    // go must click all the same. The shrinking shows in worldRect() and leaves scale() alone.
    pull(resting.min + 1.0f, {0, 0});
    EXPECT_LT(buy.worldRect().size().x, resting.size().x);
    EXPECT_EQ(buy.scale(), Vec2{1});
    letGo();
    EXPECT_EQ(buy.worldRect(), resting);

    drag(resting.center(), {0, -300});
    EXPECT_EQ(heard, Words{"click"});
}

TEST_F(ControlsTest, OneToggleOfAGroupStaysOn) {
    for (const std::string name : {"First", "Second"}) {
        at("Tabs").get<Toggle>(name).onValueChanged.add(
            listener.get(), [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
    }
    // The second tap on Second adds no word, because a tap cannot turn off the toggle that is on
    // in its group.
    for (const char* path : {"Tabs/First", "Tabs/Second", "Tabs/Second"})
        tap(path);

    EXPECT_EQ(heard, (Words{"First on", "First off", "Second on"}));
    EXPECT_TRUE(at("Tabs/Second/On").isActive());
    EXPECT_FALSE(at("Tabs/First/On").isActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerInWholeSteps) {
    const auto& slider = at("Slider").get<Slider>();
    drag(centerOf("Slider/Handle"), {210, 0});
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(centerOf("Slider/Handle"), centerOf("Slider"));

    drag(centerOf("Slider"), {2000, 0});
    EXPECT_EQ(slider.value(), 20);
}

TEST_F(ControlsTest, AFieldEditsWholeCharacters) {
    auto& name = at("Name").get<InputField>();
    name.setCharacterLimit(5);
    name.setFilter([](char32_t character) { return character != U'!'; });
    note(name.onEndEdit, "end");
    note(name.onSubmit, "submit");
    type("unfocused");
    EXPECT_TRUE(at("Name/Placeholder").get<Text>().isEnabled());

    tap("Name");
    // The filter drops '!', the line break is not taken, and the limit of 5 cuts off what follows
    // 大, leaving Дон老大. Left and Backspace remove 老, Home and Delete remove Д, and é then goes in
    // at the front. These characters take several bytes each in UTF-8, so the caret has to move by
    // characters.
    type("Дон!\n老大 Vito", {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Delete});
    type("é", {EditKey::Enter});

    EXPECT_EQ(name.text(), "éон大");
    EXPECT_EQ(at("Name/Text").get<Text>().text(), name.text());
    EXPECT_FALSE(at("Name/Placeholder").get<Text>().isEnabled());
    EXPECT_EQ(heard, (Words{"end", "submit"}));
}

TEST_F(ControlsTest, TheKeyboardFollowsTapsAndLeavesOnBack) {
    tap("Motto");
    type("a", {EditKey::Enter});
    type("b");
    tap("Amount");
    // A leading minus and the first point are taken, the x and the later signs are not, and input
    // stops after the 3, which leaves -1.23.
    type("-1x.2.-345");
    input().queueBack();
    frames();

    EXPECT_EQ(at("Motto").get<InputField>().text(), "a\nb");
    EXPECT_EQ(at("Amount").get<InputField>().text(), "-1.23");
    EXPECT_FALSE(input().focus());
    // The field used up the back press to give away its focus, so the game must not see it too.
    EXPECT_FALSE(input().wasBackPressed());
}

TEST_F(ControlsTest, TheCaretStaysInSightInALongLine) {
    // Taken before the tap, since 40 wide letters shift the text to keep the caret inside the
    // field. Losing focus has to bring it back to this place.
    const Rect resting = at("Name/Text").worldRect();
    tap("Name");
    type(std::string(40, 'W'));
    EXPECT_TRUE(at("Name").worldRect().contains(centerOf("Name/Text/Caret")));

    tap(Vec2{5, 5});
    EXPECT_NEAR(at("Name/Text").worldRect().min.x, resting.min.x, 0.01);
}

TEST_F(ControlsTest, ADropdownListChoosesOrClosesOnATapBesideIt) {
    auto& role = at("Role").get<Dropdown>();
    note(role.onValueChanged, "changed");
    note(at("Buttons/Buy").get<Button>().onClick, "bought");
    EXPECT_EQ(at("Role/Label").get<Text>().text(), "Driver");

    tap("Role");
    // Lands on Buy but only closes the list: "bought" must not turn up in heard.
    tap("Buttons/Buy");
    EXPECT_FALSE(role.isOpen());

    tap("Role");
    input().queueBack();
    frames();
    EXPECT_FALSE(role.isOpen());
    EXPECT_FALSE(input().wasBackPressed());

    tap("Role");
    // The rows are looked up after the tap that opens the list, as the list object is gone again
    // once a choice is made.
    tap(getObject("DropdownList/List/Content").child(2).worldRect().center());
    EXPECT_EQ(role.value(), 2);
    EXPECT_EQ(at("Role/Label").get<Text>().text(), "Lookout");
    EXPECT_EQ(heard, Words{"changed"});
    EXPECT_FALSE(findObject("DropdownList"));
}

TEST_F(ControlsTest, ADropdownsCaptionThatCodeWroteBeforeItFirstShowedStands) {
    Scene& form = loadXml(R"(
        <Canvas name="Form">
          <Object name="Type" active="false" size="500 96">
            <Dropdown/>
            <Object name="Label"><Text/></Object>
          </Object>
        </Canvas>)");
    Object& type = form.holder().child("Form/Type");
    auto& dropdown = type.get<Dropdown>();
    Text& label = type.get<Text>("Label");

    // The object is still inactive, yet setting the value writes the caption at once. Becoming
    // active later must not write it again, or the text set by the caller would be lost.
    dropdown.setOptions({"PUBLIC", "INVITE_ONLY", "CLOSED"});
    dropdown.setValue(1);
    EXPECT_EQ(label.text(), "INVITE_ONLY");
    label.setText("By invitation");
    type.setActive(true);
    frames();
    EXPECT_EQ(label.text(), "By invitation");
    EXPECT_EQ(dropdown.value(), 1);
}

} // namespace
} // namespace engine
