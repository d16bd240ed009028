#pragma once

#include "engine/graphics/Sprite.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

struct Capo;

/// A window of the profile that explains one ability.
class CapoSkillPanel : public PanelControllerBase {
public:
    void OpenActiveSkillTextPanel(const Capo& capo);
    /// Right after a level-up has raised the ability's level.
    void OpenUpgradeActiveSkillTextPanel(const Capo& capo);
    void OpenPassiveSkillTextPanel(const Capo& capo);

private:
    void open(const std::string& skillName);
    void showActive(const Capo& capo, int firstLevelShown);
    void showRow(std::string_view path, const engine::Sprite& badge, const std::string& sentence);
};

} // namespace game
