#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

/// The chapter's number, and a row with a step for each of its tasks. The row ends in the chapter's fight.
class ChapterSteps : public engine::Component {
public:
    static void describe(engine::Binding<ChapterSteps>& bind);

    void SetProgressBar();

private:
    engine::Ref<engine::Text> chapterText;
};

} // namespace game
