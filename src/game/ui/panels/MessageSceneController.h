#pragma once

#include "game/foundation/panels/IStartDialog.h"
#include "game/foundation/panels/PanelControllerBase.h"

namespace game {

/// The notice that every screen can show: one text and an OK button.
class MessageSceneController : public PanelControllerBase, public IStartDialog<std::string> {
public:
    static constexpr std::string_view messageSceneName = "MessageScene";

    /// There is no queue: the message is dropped while another is open, or a dialogue of the story is about to.
    static void startMessageScene(std::string message);
    /// From the request until the closing animation has ended.
    static bool isPanelOpen();

    void startDialog(std::string message) override;
    void CloseMessagePanel() { OnExitButtonClicked(); }
    engine::Ref<engine::Button> getExitButton() override;
};

} // namespace game
