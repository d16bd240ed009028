#pragma once

#include "engine/core/Component.h"
#include "engine/scenefile/FieldValue.h"

namespace game {

/// In the bar, once its own tutorial is through and the story has come far enough: a page on starting the first
/// business over, and then an arrow to the map, where the prestige lessons take over. Its step is kept under the
/// tutorial setting `ActiveScene`.
class TutorialPrestigeInvokerBar : public engine::Component {
public:
    static void describe(engine::Binding<TutorialPrestigeInvokerBar>& bind);

    void progressTutorialInvoker();

private:
    void update() override;
    int step() const;
    void advance() const;
    void loadPanel();
    void hideAll() const;

    engine::Ref<engine::Object> TutArrowMap;
    engine::TemplateRef TutArrowMap2;
    engine::Ref<engine::Object> TutArrowParent;
    engine::Ref<engine::Object> TutPanel;
    engine::Ref<engine::Object> TutPrestige;
    std::string ActiveScene = "PrestigeB1";
};

} // namespace game
