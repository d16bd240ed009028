#pragma once

#include "engine/core/Component.h"

namespace game {

/// A passing note, such as "Not enough cash". It goes after three seconds of game time.
class TemporaryPrefabController : public engine::Component {
public:
    /// Shows a note in the middle of `parent`.
    static TemporaryPrefabController& show(engine::Object& parent, std::string_view text);
    /// Says in which chapter something opens.
    static TemporaryPrefabController& showUnlockChapter(engine::Object& parent, int chapter);

    /// For a note that the caller has made itself. The text goes into the child "Text".
    void initializeTemporaryPrefabTextPanel(std::string_view text);

private:
    engine::Routine waitBeforeDestroying();
};

} // namespace game
