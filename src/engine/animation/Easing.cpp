/*
 * Maps a share of the time to a share of the way. One table ties each name to its shape: ease()
 * looks shapes up by enum value, and parseEase() turns a name's place into that value. out and
 * inOut build the other forms from the slow-starting shapes.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Each shape starts slowly. The forms that end slowly are its mirror image.
using Shape = float (*)(float);

float linear(float t) {
    return t;
}

float step(float /*t*/) {
    return 0;
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

float quad(float t) {
    return t * t;
}

float cubic(float t) {
    return t * t * t;
}

float sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float expo(float t) {
    return std::exp2(10 * (t - 1));
}

float back(float t) {
    constexpr float tenPercentOvershoot = 1.70158f;
    // Dips below 0 while t is under about 0.63, down to about -0.1.
    return t * t * ((tenPercentOvershoot + 1) * t - tenPercentOvershoot);
}

float elastic(float t) {
    constexpr float swingLength = 0.3f;
    return expo(t) * std::cos((t - 1) * 2 * pi / swingLength);
}

/// Hops that each last twice as long as the one before, ending at the top of the highest.
float bounce(float t) {
    constexpr std::array halfWidths{0.125f, 0.25f, 0.5f, 1.0f};
    constexpr float wholeWidth = 2.75f;

    float along = t * wholeWidth;
    for (const float halfWidth : halfWidths) {
        // Each hop is a parabola with its top at halfWidth squared. At t = 1, 2.75 less the hops
        // of 0.25, 0.5 and 1 leaves 1, the middle of the last hop, where 1 * (2 - 1) gives 1.
        if (along <= 2 * halfWidth) return along * (2 * halfWidth - along);
        along -= 2 * halfWidth;
    }
    return 1;
}

template <Shape shape>
float out(float t) {
    return 1 - shape(1 - t);
}

template <Shape shape>
float inOut(float t) {
    // Half the way in each half of the time: for quad, 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5f ? shape(2 * t) / 2 : 1 - shape(2 - 2 * t) / 2;
}

struct Easing {
    std::string_view name;
    Shape shape;
};

/// In the order of `Ease`.
constexpr auto easings = std::to_array<Easing>({
    {"linear", linear},
    {"step", step},
    {"smooth", smooth},
    {"inQuad", quad},
    {"outQuad", out<quad>},
    {"inOutQuad", inOut<quad>},
    {"inCubic", cubic},
    {"outCubic", out<cubic>},
    {"inOutCubic", inOut<cubic>},
    {"inSine", sine},
    {"outSine", out<sine>},
    {"inOutSine", inOut<sine>},
    {"inExpo", expo},
    {"outExpo", out<expo>},
    {"inOutExpo", inOut<expo>},
    {"inBack", back},
    {"outBack", out<back>},
    {"inOutBack", inOut<back>},
    {"inElastic", elastic},
    {"outElastic", out<elastic>},
    {"inOutElastic", inOut<elastic>},
    {"inBounce", bounce},
    {"outBounce", out<bounce>},
    {"inOutBounce", inOut<bounce>},
});
// Catches a missing entry, but not two in the wrong order.
static_assert(easings.size() == static_cast<std::size_t>(Ease::InOutBounce) + 1);

} // namespace

float ease(Ease kind, float share) {
    // The ends are set here because not every shape meets them: step stays at 0, and expo gives
    // about 0.001 at 0.
    if (share >= 1) return 1;
    return share > 0 ? easings[static_cast<std::size_t>(kind)].shape(share) : 0;
}

Ease parseEase(std::string_view name) {
    const auto* found = std::ranges::find(easings, name, &Easing::name);
    if (found == easings.end()) throw std::invalid_argument("there is no easing \"" + std::string(name) + '"');
    return static_cast<Ease>(found - easings.begin());
}

} // namespace engine
