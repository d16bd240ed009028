#pragma once

#include "game/ui/figures/SpriteController.h"

namespace game {

/// A door that rolls open and shut. It finishes one movement before it begins the other.
class DoorController : public engine::Component {
public:
    void setOpen(bool open) { wantedOpen = open; }
    bool isDoorOpen() const { return wantedOpen; }

private:
    void start() override;
    void update() override;

    std::shared_ptr<SpriteController> frames;
    bool wantedOpen = false;
    bool shownOpen = false;
};

} // namespace game
