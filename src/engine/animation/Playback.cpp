#include "engine/animation/Playback.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace engine {

Playback::Playback(std::shared_ptr<const StateMachine> machine, Object& root)
    : file(std::move(machine)), rig(root), parameters{file->parameters, {}} {
    for (const StateMachine::Layer& layer : file->layers)
        layers.emplace_back(layer, rig, parameters);
    restart();
}

float* Playback::parameter(std::string_view name) {
    const std::optional<std::size_t> index = file->findParameter(name);
    return index ? &parameters.values[*index] : nullptr;
}

LayerPlayer* Playback::layer(int index) {
    return index >= 0 && index < std::ssize(layers) ? &layers[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<Playback::StatePlace> Playback::findState(std::string_view name) {
    for (std::size_t index = 0; index < layers.size(); ++index) {
        if (const auto state = file->layers[index].findState(name)) return StatePlace{layers[index], *state};
    }
    return std::nullopt;
}

Playback::StatePlace Playback::state(std::string_view name) {
    if (const std::optional<StatePlace> place = findState(name)) return *place;
    throw std::invalid_argument(fmt::format(R"(the animation "{}" has no state "{}")", file->name, name));
}

std::vector<const ClipEvent*> Playback::advance(float seconds) {
    std::vector<const ClipEvent*> passed;
    bool moved = false;
    for (LayerPlayer& player : layers)
        moved |= player.advance(seconds, passed);
    settled = std::ranges::all_of(layers, &LayerPlayer::isSettled);

    if (moved) {
        rig.noteRestPose();
        pose.assign(rig.channelCount(), std::nullopt);
        for (LayerPlayer& player : layers)
            player.addTo(pose);
        rig.show(pose);
    }
    return passed;
}

void Playback::restart() {
    parameters.values.clear();
    for (const StateMachine::Parameter& declared : file->parameters)
        parameters.values.push_back(declared.firstValue);
    for (LayerPlayer& player : layers)
        player.restart();
    disturb();
}

void Playback::showRestPose() {
    rig.noteRestPose();
    rig.show(Pose(rig.channelCount()));
}

void Playback::bindEveryClip() {
    for (const auto& clip : file->allClips())
        rig.bind(clip);
}

} // namespace engine
