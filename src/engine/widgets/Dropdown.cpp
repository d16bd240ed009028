/*
 * Keeps the options and the index of the chosen one, and shows the choice in a caption. A tap
 * builds a popup from two templates, with a button for each option; picking one closes the popup
 * and goes through `setValue`, which tells the listeners if the index changed. `setValueSilently`
 * clamps the index and refreshes the caption. A tap on the popup's own button, the back key, new
 * options and disabling all lead to `close`.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/core/Scenes.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scenefile/Binding.h"
#include "engine/scenefile/Translator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"

namespace engine {

ENGINE_COMPONENT(Dropdown);

void Dropdown::describe(Binding<Dropdown>& bind) {
    bind.inherit<Control>();
    bind.field("options", &Dropdown::setWrittenOptions);
    bind.field("value", &Dropdown::chosen);
    ENGINE_BIND(caption, listTemplate, itemTemplate, onValueChanged);
}

void Dropdown::setOptions(std::vector<std::string> options) {
    close();
    choices = std::move(options);
    setValueSilently(chosen);
}

void Dropdown::setWrittenOptions(const std::vector<std::string>& written) {
    choices.clear();
    for (const std::string& option : written)
        choices.push_back(resolveText(option));
}

void Dropdown::setValue(int index) {
    const int before = chosen;
    setValueSilently(index);
    if (chosen != before) onValueChanged(int{chosen});
}

void Dropdown::setValueSilently(int index) {
    // With three options an index of 7 becomes 2 and -4 becomes 0. With none the upper bound is
    // -1, which the outer `max` turns into 0.
    chosen = std::max(0, std::min(index, static_cast<int>(choices.size()) - 1));
    showChosen();
}

void Dropdown::showChosen() {
    if (!caption) caption = find<Text>("Label");
    if (caption) caption->setText(selectedText());
    chosenShown = true;
}

std::string Dropdown::selectedText() const {
    // The scene file writes `chosen` directly, so it can be out of range here. A negative one
    // becomes a huge unsigned number and fails the same test.
    const auto index = static_cast<std::size_t>(chosen);
    return index < choices.size() ? choices[index] : std::string();
}

void Dropdown::onCreate() {
    Control::onCreate();
    // Options from the scene file have not been shown yet. Once code has chosen one, the caption is its business,
    // also where it wrote one of its own after choosing.
    if (!chosenShown && !choices.empty()) setValueSilently(chosen);
}

void Dropdown::onDisable() {
    Control::onDisable();
    close();
}

void Dropdown::onTapped(const PointerEvent&) {
    playSound();
    if (!isOpen() && !choices.empty()) open();
}

void Dropdown::open() {
    // A canvas of its own, so that no mask cuts the list and nothing covers it.
    popup = instantiate(listTemplate);
    popup->setName("DropdownList");
    popup->setParent(object().scene().holder());
    popup->get<Button>().onClick.add(this, &Dropdown::close);
    input().takeBackKey.add(this, &Dropdown::close);

    auto& list = popup->get<ScrollView>("List");
    for (int index = 0; index < static_cast<int>(choices.size()); ++index)
        addItem(index, list.content());
    // The next two calls need the content's height and the chosen item's position, which the new
    // items do not have until this has run.
    layOutNow();
    placeList(list.object(), list.content().size().y);
    list.scrollTo(list.content().child(chosen));
}

void Dropdown::addItem(int index, Object& items) {
    const std::string& option = choices[static_cast<std::size_t>(index)];
    Object& item = instantiate(itemTemplate, items);
    item.setName("Option");
    item.get<Text>("Label").setText(option);
    item.child("Chosen").setActive(index == chosen);
    item.get<Button>().onClick.add(this, [this, index] {
        // Closed first, so that listeners of `onValueChanged` find the dropdown shut.
        close();
        setValue(index);
    });
}

void Dropdown::placeList(Object& list, float wantedHeight) const {
    const Rect field = screenRectOf(object());
    const float roomBelow = field.min.y;
    const float roomAbove = screen().height() - field.max.y;
    // The template's own height is the most that a list may have.
    const float fullHeight = std::min(wantedHeight, list.size().y);
    // The list opens below if it fits there or if there is at least as much room as above. One of
    // 400 with 250 below and 300 above opens upwards and is cut to 300.
    const bool below = roomBelow >= std::min(fullHeight, roomAbove);

    list.setSize({std::max(field.size().x, list.size().x), std::min(fullHeight, below ? roomBelow : roomAbove)});
    const Vec2 half = list.size() / 2.0f;
    list.setWorldPosition({glm::clamp(field.center().x, half.x, Screen::width - half.x),
                           below ? field.min.y - half.y : field.max.y + half.y});
}

void Dropdown::close() {
    input().takeBackKey.remove(this);
    // `popup` is emptied before the object goes, so `isOpen` is already false by then and a second
    // call finds nothing to destroy.
    if (const Ref<Object> shown = std::exchange(popup, nullptr)) shown->destroy();
}

} // namespace engine
