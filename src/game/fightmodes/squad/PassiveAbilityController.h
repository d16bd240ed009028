#pragma once

#include "engine/core/Component.h"

#include <map>

namespace game {

struct Capo;

/// The strip that lists what the placed capos' passive abilities give the squad.
class PassiveAbilityController : public engine::Component {
public:
    void addNewPassiveAbility(const Capo& capo);
    void removePassiveAbility(const Capo& capo);
    void clearAllPassiveStats();
    /// Every entry sparkles, as the fight begins.
    void activatePassiveAbilityEffect();

private:
    /// The strip shows while it lists something.
    void refreshParentActiveState();

    /// By the capo's asset name, which unlike a nickname is never another's too.
    std::map<std::string, engine::Ref<engine::Object>> entries;
};

} // namespace game
