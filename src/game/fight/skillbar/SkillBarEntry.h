#pragma once

#include "game/fight/CapoField.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class DynamicProgressBarController;
class SquadAbilities;

/// One capo on the skill bar: his face, health and shield, and whether his ability can be fired.
class SkillBarEntry : public engine::Component {
public:
    static void describe(engine::Binding<SkillBarEntry>& bind);

    void fill(CapoField& capoField);
    void refresh(const SquadAbilities& squad);
    CapoField& field() const { return *shownField; }

private:
    engine::Ref<DynamicProgressBarController> healthBar;
    engine::Ref<DynamicProgressBarController> shieldBar;
    engine::Ref<engine::Image> cooldownFill;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Object> deathPanel;
    engine::Ref<engine::Object> stunPanel;

    engine::Ref<CapoField> shownField;
};

} // namespace game
