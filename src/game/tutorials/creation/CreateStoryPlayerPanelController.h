#pragma once

#include "engine/base/State.h"
#include "engine/core/Component.h"
#include "engine/graphics/Sprite.h"
#include "game/capos/collection/Capo.h"

namespace engine {
class Button;
class Image;
class InputField;
} // namespace engine

namespace game {

/// A new player's first screen in the fight scene: a nickname, a face and a trade, and then the first fight.
class CreateStoryPlayerPanelController : public engine::Component {
public:
    static void describe(engine::Binding<CreateStoryPlayerPanelController>& bind);

    /// Set once the player is made, until the first fight is over.
    static bool createdPlayer() { return created; }
    static void setCreatedPlayer(bool value) { created = value; }

    /// Choices are counted from the left, and wrap around.
    static Capo::CapoClass classOfChoice(int counter);

    void OnMaleButtonClicked() { selectGender(male); }
    void OnFemaleButtonClicked() { selectGender(female); }
    void changeCapoClass(bool right);
    void enEndEdit() { nameEdited = true; }
    void OnContinueButtonClicked();
    void onOkButtonClicked();
    void onStartFightButtonClicked();

private:
    static constexpr int male = 0;
    static constexpr int female = 1;
    static constexpr int choices = 3;

    void start() override;
    void update() override;

    void selectGender(int gender);
    void showClassChoice();
    std::string nickname() const;

    engine::Ref<engine::Button> okButton;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Object> errorPanel;
    engine::Ref<engine::Object> characterFrame1;
    engine::Ref<engine::Object> characterFrameShine1;
    engine::Ref<engine::Object> characterFrame2;
    engine::Ref<engine::Object> characterFrameShine2;
    std::vector<engine::Ref<engine::Object>> classObj;
    std::vector<engine::Ref<engine::Image>> capoImages;
    engine::Sprite maleSprite;
    engine::Sprite femaleSprite;

    int selectedCapoGender = male;
    bool characterSelected = false;
    bool nameEdited = false;
    int counter = 0;
    Capo::CapoClass selectedCapoClass = Capo::CapoClass::Fighter;

    static inline auto& created = engine::state<bool>();
};

} // namespace game
