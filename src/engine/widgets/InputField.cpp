/*
 * Holds a text and a caret counted in characters, and keeps the label, the placeholder and the
 * caret mark in step with them. Typed characters pass `accepts` one by one; typing and rubbing out
 * both go through `edit`, which moves the caret and hands the new text to `setText`. `show`
 * redraws after a change of text, caret or focus, and does nothing while there is no label, so a
 * text may be set before that.
 */
#include "engine/widgets/InputField.h"

#include "engine/base/Strings.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scenefile/Binding.h"

#include <limits>
#include <utf8.h>

namespace engine {
namespace {

constexpr float caretWidth = 3;
constexpr double blinkSeconds = 0.5;
constexpr char32_t deleteCharacter = 0x7F;

// Gives whole characters, so that positions match the caret's count and not bytes. Broken UTF-8 is
// replaced first, as the conversion throws on it.
std::u32string charactersOf(std::string_view text) {
    return utf8::utf8to32(utf8::replace_invalid(text));
}

} // namespace

ENGINE_COMPONENT(InputField);

void InputField::describe(Binding<InputField>& bind) {
    bind.inherit<Control>();
    bind.field("value", &InputField::value);
    bind.field("limit", &InputField::characterLimit);
    bind.field("textLabel", &InputField::label);
    bind.field("placeholderLabel", &InputField::placeholder);
    bind.field("accepts", &InputField::content);
    ENGINE_BIND(multiline, onValueChanged, onEndEdit, onSubmit);
}

void InputField::setText(std::string_view text) {
    const std::string before = value;
    setTextSilently(text);
    if (value != before) onValueChanged(std::string(value));
}

void InputField::setTextSilently(std::string_view text) {
    // `text` may be a view of `value` itself, as from `setCharacterLimit`. The replacement is
    // built as a new string before the old one is given up.
    value = utf8::replace_invalid(text);
    if (characterLimit > 0) value = utf8Truncate(value, static_cast<std::size_t>(characterLimit));
    caret = std::min(caret, utf8Length(value));
    show();
}

void InputField::setPlaceholder(std::string_view text) {
    (placeholder ? *placeholder : get<Text>("Placeholder")).setText(text);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit = limit;
    setText(value);
}

bool InputField::isFocused() const {
    return input().focus().get() == this;
}

void InputField::focus() {
    if (!isLive() || !answers()) return;

    input().setFocus(this);
    caret = utf8Length(value);
    show();
}

void InputField::leave() {
    if (isFocused()) input().setFocus(nullptr);
}

void InputField::onCreate() {
    Control::onCreate();
    if (!label) label = get<Text>("Text");
    if (!placeholder) placeholder = find<Text>("Placeholder");

    label->setMarkup(false);
    label->setBestFit(false);
    label->setWrap(multiline);
    // The label is pushed aside to follow the caret, so its parent has to cut off what sticks out.
    label->object().parent()->getOrAdd<Mask>();
    setTextSilently(value);
}

void InputField::onDisable() {
    Control::onDisable();
    leave();
}

void InputField::onTapped(const PointerEvent& event) {
    // Measured before `focus`, which moves the caret to the end and may shift the label under the
    // tap.
    const std::size_t place = placeNearest(event.positionIn(label->object()));
    const bool wasFocused = isFocused();
    focus();
    // The first tap starts at the end, where one wants to go on or rub out.
    if (wasFocused) caret = place;
    show();
}

void InputField::onFocusLost() {
    show();
    onEndEdit(std::string(value));
}

bool InputField::accepts(char32_t character) const {
    if (character == U'\n') return multiline;
    if (character < U' ' || character == deleteCharacter) return false;
    if (filter && !filter(character)) return false;
    if (content == Content::Any) return true;

    // Nothing may stand before a minus sign. In "12" a minus is taken at place 0 and gives "-12";
    // from then on place 0 takes no more characters.
    if (caret == 0 && value.starts_with('-')) return false;
    if (character == U'-') return caret == 0;
    if (character == U'.') return content == Content::Decimal && !contains(value, ".");
    return character >= U'0' && character <= U'9';
}

void InputField::type(char32_t character) {
    // Checked before inserting, since `setText` cuts at the end: with a limit of 3, an x typed
    // after the a of "abc" would give "axb" and lose the c.
    const bool full = characterLimit > 0 && utf8Length(value) >= static_cast<std::size_t>(characterLimit);
    if (!full && accepts(character)) edit(caret, caret, {&character, 1});
}

void InputField::edit(std::size_t from, std::size_t to, std::u32string_view replacement) {
    std::u32string characters = charactersOf(value);
    characters.replace(from, to - from, replacement);
    // Set before `setText`, which clamps the caret to the new text and draws it.
    caret = from + replacement.size();
    setText(utf8::utf32to8(characters));
}

void InputField::onTextTyped(std::string_view utf8) {
    if (!answers()) return leave();
    // Each character is judged against the text that the one before has left, so "1.2.3" arriving
    // at once in an empty decimal field without a limit or filter becomes "1.23".
    for (const char32_t character : charactersOf(utf8))
        type(character);
}

void InputField::onEditKey(EditKey key) {
    if (!answers()) return leave();

    const std::size_t length = utf8Length(value);
    const std::size_t before = caret > 0 ? caret - 1 : 0;
    const std::size_t behind = std::min(caret + 1, length);
    switch (key) {
    case EditKey::Backspace: edit(before, caret, {}); break;
    case EditKey::Delete: edit(caret, behind, {}); break;
    case EditKey::Left: caret = before; break;
    case EditKey::Right: caret = behind; break;
    case EditKey::Home: caret = 0; break;
    case EditKey::End: caret = length; break;
    case EditKey::Enter:
        if (multiline) return type(U'\n');
        // The focus goes before the event, so that a listener may focus the field again and keep
        // it.
        leave();
        onSubmit(std::string(value));
        break;
    }
    show();
}

std::size_t InputField::placeNearest(Vec2 pointInLabel) const {
    // A place on the right line wins over any on another.
    constexpr float lineWeight = 1000;

    std::size_t nearest = 0;
    float leastDistance = std::numeric_limits<float>::max();
    for (std::size_t place = 0, length = utf8Length(value); place <= length; ++place) {
        const Vec2 away = glm::abs(label->caretRect(place).center() - pointInLabel);
        const float distance = away.x + away.y * lineWeight;
        if (distance < leastDistance) {
            leastDistance = distance;
            nearest = place;
        }
    }
    return nearest;
}

void InputField::show() {
    if (!label) return;

    label->setText(value);
    if (placeholder) placeholder->setEnabled(value.empty());
    blinking.stop();
    if (isFocused()) return showCaret();

    if (caretMark) caretMark->setActive(false);
    shiftLabel(Vec2{0});
}

void InputField::createCaret() {
    caretMark = label->object().createChild("Caret");
    caretMark->setSize(Vec2{caretWidth});
    Image& mark = caretMark->add<Image>();
    mark.setColor(label->color());
    mark.setTakesTaps(false);
}

void InputField::showCaret() {
    if (!caretMark) createCaret();

    const Rect place = label->caretRect(caret);
    caretMark->setHeight(place.size().y);
    caretMark->setLocalPosition(place.center());
    blinking = run(blink());

    const Rect window = label->object().rect();
    const Vec2 leastShift = window.min - place.min;
    const Vec2 mostShift = window.max - place.max;
    // Zero while the caret is inside the window, else the smallest push that brings it in. With a
    // window from -100 to 100 and a caret from 147 to 150 the bounds are -247 and -50, so the
    // label moves 50 to the left.
    const Vec2 needed = glm::clamp(Vec2{0}, leastShift, mostShift);
    shiftLabel(multiline ? Vec2{0, needed.y} : Vec2{needed.x, 0});
}

void InputField::shiftLabel(Vec2 newShift) {
    Object& holder = label->object();
    // Only the difference is applied, so pushes do not add up: going from -50 to -80 moves the
    // label by -30.
    holder.setPosition(holder.position() + newShift - std::exchange(shift, newShift));
}

Routine InputField::blink() {
    // Starts lit, so that the caret is visible right after a key has moved it. The loop has no end
    // of its own; `show` stops it, and hides the mark if the focus is gone.
    for (bool lit = true;; lit = !lit) {
        caretMark->setActive(lit);
        co_await realSeconds(blinkSeconds);
    }
}

} // namespace engine
