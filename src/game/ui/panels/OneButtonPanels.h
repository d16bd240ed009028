/*
 * Defines a family of small notices that differ mainly in the path to their exit button. Each kind
 * passes its path to OneButtonPanel, whose getExitButton looks it up below the panel. A few kinds
 * add handlers that show or hide their object, and the last one skips the path and takes its
 * button from a bound field.
 */
#pragma once

#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// A notice with nothing but a way out. The kinds below differ in where that button lies.
class OneButtonPanel : public PanelControllerBase {
public:
    // Looks the button up on each call, so it is not tied to the moment the panel was made.
    engine::Ref<engine::Button> getExitButton() override;

protected:
    // The path is kept as a view and not copied. The kinds below pass literals, which live as long
    // as the program; a temporary string would leave the view dangling.
    explicit OneButtonPanel(std::string_view exitPath) : exitPath(exitPath) {}

private:
    std::string_view exitPath;
};

struct ChestOfferPanelController : OneButtonPanel {
    ChestOfferPanelController() : OneButtonPanel("ExitButton") {}
};

struct CloseBasicPanelController : OneButtonPanel {
    CloseBasicPanelController() : OneButtonPanel("ExitButton") {}
};

struct HighScoreClosingScript : OneButtonPanel {
    HighScoreClosingScript() : OneButtonPanel("ExitButton") {}
};

// The path goes through children: "ExitButton" is sought inside "Content".
struct ExplanationPanelController : OneButtonPanel {
    ExplanationPanelController() : OneButtonPanel("Content/ExitButton") {}
};

struct NameAlreadyExistsPanelController : OneButtonPanel {
    NameAlreadyExistsPanelController() : OneButtonPanel("Content/Exit") {}
};

struct NotEnoughSkillPointsPanel : OneButtonPanel {
    // The spelling has to match the object names in the scene, so "Titel" must stay as long as the
    // scene uses it.
    NotEnoughSkillPointsPanel() : OneButtonPanel("Panel/Titel/Button") {}
};

struct RacketeeringErrorPanel : OneButtonPanel {
    RacketeeringErrorPanel() : OneButtonPanel("ErrorPopUpPanel/ExitButton") {}
};

struct RefreshErrorPanelController : OneButtonPanel {
    RefreshErrorPanelController() : OneButtonPanel("Content/Exit") {}
};

struct RevolverTicketOfferPanel : OneButtonPanel {
    RevolverTicketOfferPanel() : OneButtonPanel("Content/Exit") {}
};

struct UpdateInfoPanelController : OneButtonPanel {
    static void describe(engine::Binding<UpdateInfoPanelController>& bind);
    UpdateInfoPanelController() : OneButtonPanel("TopBarHolder/ExitButton") {}

    /// A new version comes with the system's packages, not from a store page, so the button only leaves a note.
    static void onUpgradeButtonClicked();
};

struct WelcomePackPanelController : OneButtonPanel {
    WelcomePackPanelController() : OneButtonPanel("Exit") {}
};

struct ShopOkPanelController : OneButtonPanel {
    static void describe(engine::Binding<ShopOkPanelController>& bind);
    ShopOkPanelController() : OneButtonPanel("Content/Button") {}

    /// At once, with no animation.
    void ClosePanel() { object().setActive(false); }
};

struct InfoFriendInvites : OneButtonPanel {
    static void describe(engine::Binding<InfoFriendInvites>& bind);
    InfoFriendInvites() : OneButtonPanel("Content/Exit") {}

    // Opening just switches on an object that exists already; nothing is created here.
    void openPanel() { object().setActive(true); }
    // OK takes the same way out as the exit button.
    void onOkButtonClicked() { OnExitButtonClicked(); }
};

struct FriendrankingInformationController : OneButtonPanel {
    static void describe(engine::Binding<FriendrankingInformationController>& bind);
    FriendrankingInformationController() : OneButtonPanel("Content/Exit") {}

    // There is no matching method to close it; that is left to the exit button.
    void openInformationPanel() { object().setActive(true); }
};

/// Its exit is whichever button the scene file names as `exButton`.
struct PanelBackButtonCloser : PanelControllerBase {
    static void describe(engine::Binding<PanelBackButtonCloser>& bind);

    // Has no path to fall back on, so the result is null while the field is unset.
    engine::Ref<engine::Button> getExitButton() override { return exButton; }

    engine::Ref<engine::Button> exButton;
};

} // namespace game
