#pragma once

#include "engine/input/Keyboard.h"
#include "engine/widgets/Control.h"

namespace engine {

class Text;

/// A text that the player edits with the keyboard after a tap on it.
class InputField : public Control, public KeyboardHandler {
public:
    enum class Content { Any, Integer, Decimal };

    static void describe(Binding<InputField>& bind);
    InputField() : Control(false) {}

    const std::string& text() const { return value; }
    /// Cut to the limit, but not filtered.
    void setText(std::string_view text);
    void setTextSilently(std::string_view text);
    void setPlaceholder(std::string_view text);
    /// In characters; zero for none.
    void setCharacterLimit(int limit);
    /// A typed character is dropped unless `accepts` says yes.
    void setFilter(std::function<bool(char32_t)> accepts) { filter = std::move(accepts); }

    bool isFocused() const;
    void focus();

    Event<std::string> onValueChanged;
    /// The keyboard has left the field, for whatever reason.
    Event<std::string> onEndEdit;
    /// Enter in a field of one line.
    Event<std::string> onSubmit;

private:
    void onCreate() override;
    void onDisable() override;
    void onTapped(const PointerEvent& event) override;
    void onTextTyped(std::string_view utf8) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override;

    bool accepts(char32_t character) const;
    void type(char32_t character);
    void edit(std::size_t from, std::size_t to, std::u32string_view replacement);
    void leave();
    std::size_t placeNearest(Vec2 pointInLabel) const;
    void show();
    void showCaret();
    void shiftLabel(Vec2 newShift);
    void createCaret();
    Routine blink();

    Ref<Text> label;
    Ref<Text> placeholder;
    Ref<Object> caretMark;
    RoutineHandle blinking;
    std::function<bool(char32_t)> filter;
    std::string value;
    /// The number of characters before it.
    std::size_t caret = 0;
    /// How far the label is pushed aside to keep the caret in sight.
    Vec2 shift{0};
    int characterLimit = 0;
    Content content = Content::Any;
    bool multiline = false;
};

} // namespace engine
