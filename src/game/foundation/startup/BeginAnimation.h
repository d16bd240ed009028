#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

/// The intro. It sorts the machine into its tier, and leads on to the first screen as soon as the game save is loaded;
/// failing that, when its time and its music are over.
class BeginAnimation : public engine::Component {
public:
    static constexpr std::string_view PlayerPrefsDeleteBrokenFileCounterKey = "VexDeleteBrokenFileCounter";

    static void describe(engine::Binding<BeginAnimation>& bind);

    void OnStartButtonClicked();
    /// The world map on the first start, else the business that was open, else the fight hub.
    void startOrn();

private:
    void onCreate() override;
    void start() override;
    void update() override;

    engine::Ref<engine::AudioSource> music;
    /// Seconds since the program began, as are the next two.
    float totalTime = 7;
    /// A machine that is still waiting by then is slower than its memory suggests.
    float midEndloadingTime = 20;
    float lowEndloadingTime = 60;
};

} // namespace game
