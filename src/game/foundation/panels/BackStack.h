#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Service.h"

#include <string_view>

namespace game {

class PanelControllerAndroidBackButtonHandler;

/// The open panels in order of opening. The back key closes the last one. A panel enters when it becomes active and
/// leaves when it closes, is hidden or is destroyed, with no code of its own.
class BackStack : public engine::Service {
public:
    using Panel = PanelControllerAndroidBackButtonHandler;

    BackStack();

    engine::Ref<Panel> top();
    bool isEmpty() { return !top(); }
    bool contains(const Panel& panel);
    /// Some panel is in its closing animation.
    bool isClosing() const;
    /// The back key went down in this frame, and no panel had a claim on it.
    bool isBackKeyLeftOver() const { return backKeyLeftOver; }

    void push(Panel& panel);
    /// A panel that is taken off but stays open comes back within a second; so too after
    /// `clearPanelAndScenesDictionary`.
    void remove(Panel& panel);
    void remove(std::string_view objectName);
    void clearPanelAndScenesDictionary();

private:
    friend class PanelControllerAndroidBackButtonHandler;

    void beginFrame() override;
    void layOut() override { refresh(); }
    void refresh();
    void refresh(Panel& panel);

    std::vector<engine::Ref<Panel>> existing;
    std::vector<engine::Ref<Panel>> open;
    bool backKeyLeftOver = false;
};

inline BackStack& backStack() {
    return engine::service<BackStack>();
}

} // namespace game
