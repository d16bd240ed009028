#pragma once

#include "engine/graphics/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace bench {

/// The window of the benchmarks: half a phone's pixels each way.
constexpr int windowWidth = 540;
constexpr int windowHeight = 1080;

/// Times the drawing of a frame into pixels after each `step`, which is not timed. The renderer is the one that draws
/// the shots, with OpenGL where there is any: on a machine without a graphics card that is the software one. Reading
/// the pixels back waits until they are all drawn, and costs a little of the time itself.
template <class Step>
void drawFramesIntoPixels(benchmark::State& state, Step step) {
    engine::Renderer renderer;
    step();
    // The first frame uploads the pages of pictures, which the window does once, not every frame.
    renderer.capture(windowWidth, windowHeight);
    int mostCalls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        renderer.capture(windowWidth, windowHeight);
        mostCalls = std::max(mostCalls, renderer.lastDrawCalls());
    }
    state.counters["drawCalls"] = mostCalls;
}

} // namespace bench
