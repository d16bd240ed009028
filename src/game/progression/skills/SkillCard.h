#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "game/progression/skills/SkilltreeInfo.h"

namespace game {

/// A skill as the tree draws it: its picture in its lane's colour, in a ring that fills with its levels.
class SkillCard : public engine::Component {
public:
    struct Face {
        SkilltreeInfo skill;
        std::string icon;
        bool isLearnable = false;
    };

    static void describe(engine::Binding<SkillCard>& bind);

    void show(const Face& face) const;

private:
    std::vector<engine::Color> laneColors;
};

} // namespace game
