/*
 * Runs as one routine from the component's start: it prepares the film, waits, plays it and logs
 * the playing time until it ends.
 */
#include "game/story/extras/StreamVideo.h"

#include "engine/Engine.h"
#include "engine/base/Numbers.h"
#include "game/foundation/util/VexLogger.h"
#include "platform/video/VideoPlayer.h"
#include "wire/Settings.h"

namespace game {

ENGINE_COMPONENT(StreamVideo);

namespace {

const wire::Setting<std::string> videoHost{"videoHost", "http://localhost/"};

} // namespace

engine::Routine StreamVideo::playVideo() {
    platform::VideoPlayer& player = platform::videoPlayer();
    player.prepare(videoHost.get() + "videos/the_end.mp4");
    // Playing has to wait for this; the routine gives way to the game meanwhile.
    co_await engine::until([&player] { return player.isPrepared(); });
    VexLogger::Info("Done Preparing Video");

    player.play();
    while (player.isPlaying()) {
        // Logged once a frame in whole seconds, rounded down: 3.7 shows as 3.
        VexLogger::Warning("Video Time: " + std::to_string(engine::floorToInt(player.time())));
        co_await engine::nextFrame();
    }
    VexLogger::Info("Done Playing Video");
}

} // namespace game
