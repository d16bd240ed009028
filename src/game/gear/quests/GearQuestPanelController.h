#pragma once

#include "engine/core/Event.h"
#include "game/foundation/panels/PanelControllerBase.h"
#include "game/gear/quests/GearQuest.h"

namespace game {

/// The five quests of one gear type, and the bonus that they add up to.
class GearQuestPanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<GearQuestPanelController>& bind);

    void OpenGearQuestPanel(GearCard::GearCardType type);
    void OnExitButtonClicked() override;

    engine::Event<> onClosed;

private:
    void fillGearItemValues(const GearQuest& quest, const engine::Object& row);

    /// The four rarities, then the best of all.
    std::vector<engine::Ref<engine::Object>> rows;
};

} // namespace game
