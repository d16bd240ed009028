#pragma once

#include "engine/core/Component.h"

namespace game {

/// Plays the closing film from the video host, as soon as that answers.
class StreamVideo : public engine::Component {
private:
    void start() override { run(playVideo()); }
    static engine::Routine playVideo();
};

} // namespace game
