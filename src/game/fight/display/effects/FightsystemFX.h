#pragma once

#include "engine/core/Color.h"
#include "game/foundation/pools/PoolableObject.h"

namespace engine {
class Text;
}

namespace game {

class FighterDisplayController;

/// Anything short-lived on a slot of the board. With a `FollowConstraint` it stays with the slot's fighter. It ends
/// when its clip says so or its time is up, and then goes back to its pool, if it came from one.
class FightsystemFX : public PoolableObject {
public:
    static void describe(engine::Binding<FightsystemFX>& bind);

    void Spawn() override;
    /// Tints whatever is tagged "Colorize".
    void SetDefaultColor(engine::Color color);
    void SetText(std::string_view text);
    /// Starts the clip that ends it.
    virtual void Despawn();
    void SelfDestruct();
    /// The stars of a stun: while any stand on a slot, its fighter reels.
    bool isStunStars() const { return object().name().find("FX_Stars") != std::string::npos; }

private:
    void start() override;
    void SetPositionConstraint();
    FighterDisplayController* shownFighter() const;
    engine::Routine endInTime();

    engine::Ref<engine::Text> textObject;
    /// Seconds; -1 for an effect that lasts until it is despawned.
    float failSafeDestructTime = 2;
    /// It goes to the fighter's cover while he has one.
    bool followsCover = false;
    /// The label of the pool that its template fills.
    std::string pool;
};

} // namespace game
