#pragma once

#include "engine/core/Component.h"
#include "game/capos/collection/Capo.h"

namespace engine {
class Button;
}

namespace game {

/// A capo's card, of any size: the template "capos/CapoCard". One of the `show` calls fills it, and the rest add to it.
class CapoCard : public engine::Component {
public:
    static void describe(engine::Binding<CapoCard>& bind);
    /// A new card below `parent`, usually a grid that sizes it.
    static CapoCard& addTo(engine::Object& parent);

    /// Portrait, rarity, name and class.
    void show(const Capo& capo);
    /// The same with level and stars.
    void showWithProgress(const Capo& capo);
    /// A stranger of that rarity, and of that class unless it is None.
    void showAny(Capo::CapoRarityType rarity, Capo::CapoClass capoClass);

    void setPortrait(const engine::Sprite& portrait);
    /// In place of the name.
    void setCaption(const std::string& text);
    /// In the corner where the level stands. An empty text hides it.
    void setBadge(const std::string& text);
    void setGrey(bool grey);
    /// Rings it in light, as the one that is chosen.
    void setHighlighted(bool highlighted);
    void setChecked(bool checked);
    void setUpgradeArrow(bool shown);

    /// The card takes taps from the first call on.
    engine::Button& button();

private:
    void onCreate() override;
    void showFace(const std::string& style, const engine::Sprite& portrait, Capo::CapoClass capoClass);

    /// A roster name, for a card that always shows the same capo.
    std::string fixedCapo;
};

} // namespace game
