#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Text;

/// Shows one of several options, and on a tap a list to choose another from.
class Dropdown : public Control {
public:
    static void describe(Binding<Dropdown>& bind);
    Dropdown() : Control(true) {}

    const std::vector<std::string>& options() const { return choices; }
    /// The index stays where it still fits. Nobody is told.
    void setOptions(std::vector<std::string> options);
    /// The index of the chosen option.
    int value() const { return chosen; }
    void setValue(int index);
    void setValueSilently(int index);
    /// Empty while there are no options.
    std::string selectedText() const;

    bool isOpen() const { return static_cast<bool>(popup); }
    void close();

    Event<int> onValueChanged;

private:
    void onCreate() override;
    void onDisable() override;
    void onTapped(const PointerEvent& event) override;
    void setWrittenOptions(const std::vector<std::string>& written);
    void showChosen();
    void open();
    void addItem(int index, Object& items);
    void placeList(Object& list, float wantedHeight) const;

    std::vector<std::string> choices;
    std::string listTemplate = "widgets/DropdownList";
    std::string itemTemplate = "widgets/DropdownItem";
    Ref<Text> caption;
    Ref<Object> popup;
    int chosen = 0;
    bool chosenShown = false;
};

} // namespace engine
