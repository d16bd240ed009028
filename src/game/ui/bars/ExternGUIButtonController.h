#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

/// The buttons around the edges of a business: settings, items, the event, the club and the call to defend. Those of
/// the timed offers belong to `OfferButtons`, on the same object.
class ExternGUIButtonController : public engine::Component {
public:
    static void describe(engine::Binding<ExternGUIButtonController>& bind);

    /// Locks and frees the buttons around a floor's unlocking. They keep their look meanwhile, but for the two boost
    /// buttons, which are not seen.
    void handleButtons(bool interactable);
    /// After an offer's window has been opened.
    void SetTime();
    void activateBlockadeBasherInformationPanel(std::string_view text);
    void onBoostButtonClicked();
    void openEventPanel();
    void deactivateInviteTutorial();

private:
    void start() override;
    static void lock(engine::Button& button, bool locked);
    void wirePanel(std::string_view buttonPath, std::string sceneName);
    void refresh();
    void showAttackedPlace();
};

} // namespace game
