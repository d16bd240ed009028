#pragma once

#include "engine/animation/LayerPlayer.h"

namespace engine {

/// One animator's run through one animation file: the values of its parameters and the players of its layers.
class Playback : public std::enable_shared_from_this<Playback> {
public:
    struct StatePlace {
        LayerPlayer& layer;
        std::size_t index = 0;
    };

    Playback(std::shared_ptr<const StateMachine> machine, Object& root);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    const StateMachine& machine() const { return *file; }
    /// These give nothing for a name or an index that the file does not have.
    float* parameter(std::string_view name);
    LayerPlayer* layer(int index);
    std::optional<StatePlace> findState(std::string_view name);
    /// Throws for an unknown name.
    StatePlace state(std::string_view name);

    /// Shows the pose that comes after that much time, and gives the events that were passed on the way.
    std::vector<const ClipEvent*> advance(float seconds);
    /// Advancing would change nothing until `disturb` is called.
    bool isSettled() const { return settled; }
    void disturb() { settled = false; }

    void restart();
    void showRestPose();
    void bindEveryClip();

private:
    std::shared_ptr<const StateMachine> file;
    Rig rig;
    LayerPlayer::Parameters parameters;
    std::vector<LayerPlayer> layers;
    Pose pose;
    bool settled = false;
};

} // namespace engine
