#pragma once

#include <string_view>

namespace engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// A component that can have the keyboard: see `Input::setFocus`.
class KeyboardHandler {
public:
    virtual void onTextTyped(std::string_view utf8) = 0;
    virtual void onEditKey(EditKey key) = 0;
    virtual void onFocusLost() = 0;

protected:
    ~KeyboardHandler() = default;
};

} // namespace engine
