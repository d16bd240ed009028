#pragma once

namespace game {

/// A panel that is opened with an argument: see `SceneChangeManager::LoadSceneAndStartDialog`.
template <class T>
class IStartDialog {
public:
    virtual ~IStartDialog() = default;

    /// After the panel's `onCreate` and `start`, and before it is first drawn.
    virtual void startDialog(T argument) = 0;
};

} // namespace game
