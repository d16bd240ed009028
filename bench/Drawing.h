#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Stage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace bench {

/// The window of the benchmarks: half a phone's pixels each way.
constexpr int windowWidth = 540;
constexpr int windowHeight = 1080;

/// The processor time of all the program's threads, in milliseconds. A software renderer draws on threads of its own,
/// and their time is its work, which moves far less with the other programs on the machine than the wall clock.
inline double processMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// How many times over the triangles of the stage's next frame cover the window, with what lies hidden left out as
/// the renderer leaves it out. A renderer that fills pixels one by one takes about that much work, however busy the
/// machine.
inline double windowsFilled() {
    engine::DrawList list;
    const engine::Vec2 window{windowWidth, windowHeight};
    engine::stage().draw(list, window);
    list.leaveOutWhatIsHidden();

    double pixels = 0;
    for (const auto& batch : list.batches()) {
        const auto vertices = batch->vertices();
        const auto indices = batch->indices();
        for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
            const std::array triangle{vertices[static_cast<std::size_t>(indices[corner])],
                                      vertices[static_cast<std::size_t>(indices[corner + 1])],
                                      vertices[static_cast<std::size_t>(indices[corner + 2])]};
            engine::ConvexPolygon inSight(triangle);
            inSight.cutTo({engine::Vec2{0}, window});
            pixels += inSight.area();
        }
    }
    return pixels / (window.x * window.y);
}

/// Frames drawn before the timed ones. They read the pages of pictures that the frames show, which the window does
/// once, not every frame: the first frame reads those of the scene, and a fight reads those of its shots, blasts and
/// auras within its first second, as the squad first fires.
constexpr int framesBeforeTiming = 120;

/// Times the drawing of a frame into pixels after each `step`, which is not timed. The renderer is the one that draws
/// the shots, with OpenGL where there is any: on a machine without a graphics card that is the software one. Reading
/// the pixels back waits until they are all drawn, and costs a little of the time itself.
template <class Step>
void drawFramesIntoPixels(benchmark::State& state, Step step) {
    engine::Renderer renderer;
    for (int frame = 0; frame < framesBeforeTiming; ++frame) {
        step();
        renderer.capture(windowWidth, windowHeight);
    }
    int mostCalls = 0;
    double processorTime = 0;
    for (auto _ : state) {
        state.PauseTiming();
        step();
        state.ResumeTiming();
        const double before = processMilliseconds();
        renderer.capture(windowWidth, windowHeight);
        processorTime += processMilliseconds() - before;
        mostCalls = std::max(mostCalls, renderer.lastDrawCalls());
    }
    state.counters["drawCalls"] = mostCalls;
    state.counters["processorMs"] = {processorTime, benchmark::Counter::kAvgIterations};
    state.counters["windowsFilled"] = windowsFilled();
}

} // namespace bench
