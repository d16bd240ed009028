#pragma once

#include "engine/core/Component.h"

#include "engine/graphics/Sprite.h"

namespace engine {
class Camera;
class Image;
} // namespace engine

namespace game {

/// The hub's card of the ladder: five stages around the next one, over a view of the show fight.
class LadderCard : public engine::Component {
public:
    static void describe(engine::Binding<LadderCard>& bind);

    void refresh();
    /// Decides whether an arrow sends the player to this card's button.
    void CheckForFunFightTutorial(bool comingFromFight);

private:
    void start() override;
    void lateUpdate() override;
    /// A panel opened over the hub hides the card; its picture keeps the last moment of the fight until it shows again.
    bool isCovered() const;
    void openStartFightPanel();
    /// The five stages begin two before the next one, and never before the first.
    static int firstLevelShown();
    void fillLevelText();
    void fillLevelImages();
    void ActivateRewardSprites();
    /// The markers of what the level pays.
    void ActivateRewardSprite(int level, const engine::Object& slot);

    engine::Ref<engine::Camera> idleFightCamera;
    /// The point of the board at which it looks.
    engine::Vec2 focus{0};
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Object> arrow;
    engine::Sprite completedSprite;
    engine::Sprite fightSprite;
};

} // namespace game
