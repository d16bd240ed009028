#pragma once

#include "engine/core/Component.h"

namespace game {

/// The fight shop's bullet tab: the daily delivery and the two packages that double the production.
class BulletOfferPanelController : public engine::Component {
private:
    void onEnable() override { showEntries(); }
    void start() override;
    void showEntries() const;
    engine::Routine buy(std::string productId, std::string packageName);
};

} // namespace game
