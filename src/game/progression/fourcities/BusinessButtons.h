#pragma once

#include "engine/base/State.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/foundation/state/Location.h"
#include "game/foundation/util/IdleNumber.h"

namespace game {

/// The looks of the four-city map's buttons and city locks. The business after the last open one shows its price.
///
/// For the tutorial, a button with a label "fake_unlock_number" pretends to sell the business named there.
class BusinessButtons {
public:
    static void describe(engine::Binding<BusinessButtons>& bind);
    /// Empty for an id that has no button on that map.
    static engine::Ref<engine::Object> find(const engine::Object& map, const std::string& sceneId);
    static bool isEnabled(const std::string& sceneId);

    void refresh(const engine::Object& map);
    bool isFaking() const { return _isFaking; }
    void stopFaking(const engine::Object& map);
    /// The business that this button sells.
    std::string offerOf(const engine::Object& button) const;

private:
    /// Whether the last button and the one before it were enabled.
    struct Neighbours {
        bool previous = false;
        bool earlier = false;
    };

    void showButton(const engine::Object& button, Neighbours before);
    /// An event's own title, where its description gives one, in place of the button's name.
    static void showEventTitle(const engine::Object& button);
    static void showPrice(const engine::Object& button, IdleNumber cost);
    static void showLock(const engine::Object& map, Location city, bool isOpen, bool isNext);

    static inline bool& _stopFaking = engine::state(false);

    engine::Sprite lockedSprite;
    engine::Color lockedColor{0.5377358f, 0.5377358f, 0.5377358f, 1};
    bool _isFaking = false;
};

} // namespace game
