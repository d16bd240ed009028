#pragma once

#include "game/fight/abilities/SquadAbilities.h"

namespace engine {
class Text;
}

namespace game {

class DynamicProgressBarController;
class FightManager;
class SkillBarEntry;

/// The bar at the bottom of a fight: the squad's pool of ability points, and an entry for each capo, which fires his
/// ability. It shows only while there is a fight.
class AbilityProgressBarController : public engine::Component {
public:
    static inline double& abilityPoints = SquadAbilities::abilityPoints;

    static void describe(engine::Binding<AbilityProgressBarController>& bind);

    void initializeSkillbar(FightManager& manager);
    void resetFight();
    /// The entry of the first capo who has an ability, if any.
    engine::Ref<engine::Object> getFirstAbilityGameObject() const;
    engine::Ref<engine::Object> getTransformOfPanelForTest(const Fighter& fighter) const;

private:
    void update() override;
    void addEntry(CapoField& field);
    void onActiveAbilityButtonClicked(CapoField& field);

    engine::Ref<DynamicProgressBarController> poolBar;
    engine::Ref<engine::Text> poolText;
    engine::Ref<engine::Object> contentTransform;
    std::string entryPrefab;
    std::string emptyPrefab;

    engine::Ref<FightManager> fightManager;
    std::vector<engine::Ref<SkillBarEntry>> entries;
};

} // namespace game
