#pragma once

#include "engine/core/Component.h"

namespace game {

/// The fight shop's loyalty tab. It pays once a calendar day, and more the more days have been collected.
class LoyalityPanelController : public engine::Component {
private:
    struct Stage;

    void onEnable() override { showStages(); }
    void start() override;
    void showStages() const;
    void collect(const Stage& stage) const;
    engine::Routine buyDoubleLoyalty();
    engine::Object& entry(std::string_view name) const;

    static const std::array<Stage, 3> stages;
};

} // namespace game
