#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Text;
}

namespace game {

/// A "+coins" that rises over the screen when the player earns clan coins. If its panel closes before it has played,
/// it plays on over the topmost canvas that is left.
class ClanCoinNotification : public engine::Component {
public:
    static void describe(engine::Binding<ClanCoinNotification>& bind);

    static ClanCoinNotification& NewClanCoinNotification(const std::string& content,
                                                         engine::Ref<engine::Object> parentToInstantiateIn);
    void SetText(const std::string& content);
    void AnimationFinished() { _hasFinished = true; }
    void SelfDestruct();

private:
    void onDestroy() override;

    engine::Ref<engine::Text> _textObject;
    bool _hasFinished = false;
};

/// Twice the amount while the player holds the mafia club.
int withClubBonus(int baseAmount);
/// For a clan member: shows the coins under the parent and sends them to the clan.
void awardClanCoins(int baseAmount, engine::Ref<engine::Object> parent);

} // namespace game
