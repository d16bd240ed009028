#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

class MapController;

/// Sells the skill tree on the four-city map, for New York's cash.
class UnlockSkillTreePanelController : public PanelControllerBase {
public:
    static void describe(engine::Binding<UnlockSkillTreePanelController>& bind);
    /// The tutorial's arrows lead here while the tree is locked and affordable.
    static bool isPointedAt();

private:
    static bool enoughMoneyAvailable();

    void start() override;
    void update() override;
    void OnUnlockButto0nClicked();
    void setUnlockPanelMode(bool showsOffer) const;

    engine::Ref<MapController> mapController;
};

/// A text that hides itself two seconds after it was opened.
class SkillTextPanelController : public engine::Component {
public:
    static void describe(engine::Binding<SkillTextPanelController>& bind);
    void openSkillText();
};

} // namespace game
