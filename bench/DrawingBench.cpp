/*
 * Measures stepping a World and building a DrawList over a made-up screen full of cards, apart
 * from the game's own scenes and saves. Each benchmark makes its own World, fills it through
 * buildScene with as many objects as its argument asks for, and repeats one kind of frame.
 * updateScene times the step alone, buildDrawList the step and the draw, and
 * buildDrawListAfterTreeChange the draw of an unmoving scene whose order is invalidated each time.
 */
#include "engine/Engine.h"
#include "engine/core/World.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Stage.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/render/DrawList.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

// The Card object itself, its three images and its Count text. A change to addCard has to be
// matched here, or the benchmark's argument no longer tells how many objects there are.
constexpr int objectsPerCard = 5;
constexpr int objectsPerMover = 10;
constexpr double frameSeconds = 1.0 / 60;
constexpr Vec2 windowPixels{540, 1080};

class Swaying : public Component {
    void update() override { object().setX(static_cast<float>(std::sin(clock().time() * 4))); }
};

Object& addImage(Object& parent, const Sprite& sprite, Vec2 size) {
    Object& object = parent.createChild("Image");
    object.setSize(size);
    object.add<Image>().setSprite(sprite);
    return object;
}

void addCard(Object& canvas, Vec2 center, Vec2 size, bool moves) {
    Object& card = canvas.createChild("Card");
    card.setWorldPosition(center);
    addImage(card, "kit/buttonBrass", size);
    Object& icon = addImage(card, "icons/cash", size * 0.6f);
    if (moves) icon.add<Swaying>();
    addImage(card, nullptr, size * Vec2{0.8f, 0.1f});

    Text& count = card.createChild("Count").add<Text>();
    count.setFontSize(size.y / 4);
    count.setText("250");
}

/// A grid of cards that fills the screen, so that nothing is spared by being out of sight.
void buildScene(std::int64_t objectCount) {
    Object& canvas = scenes().create("Bench").createRoot("Canvas");
    canvas.add<Canvas>();

    const int cardCount = static_cast<int>(objectCount / objectsPerCard);
    // Rounding the root up leaves a cell for each card: 2000 objects are 400 cards in 20 columns,
    // 20000 are 4000 cards in 64 columns with the last row half filled.
    const int columns = static_cast<int>(std::ceil(std::sqrt(cardCount)));
    const Vec2 cell = screen().size() / static_cast<float>(columns);
    for (int index = 0; index < cardCount; ++index) {
        const Vec2 center = (Vec2{index % columns, index / columns} + 0.5f) * cell;
        // Every second card sways: index 1 gives 5, which 10 does not divide, index 2 gives 10,
        // which it does.
        addCard(canvas, center, cell * 0.9f, index * objectsPerCard % objectsPerMover == 0);
    }
}

void updateScene(benchmark::State& state) {
    World world;
    buildScene(state.range(0));
    for (auto _ : state)
        world.step(frameSeconds);
}

void buildDrawList(benchmark::State& state) {
    World world;
    buildScene(state.range(0));
    DrawList list;
    for (auto _ : state) {
        world.step(frameSeconds);
        stage().draw(list, windowPixels);
    }
    state.counters["drawCalls"] = static_cast<double>(list.batches().size());
}

void buildDrawListAfterTreeChange(benchmark::State& state) {
    World world;
    buildScene(state.range(0));
    DrawList list;
    for (auto _ : state) {
        stage().invalidateOrder();
        stage().draw(list, windowPixels);
    }
}

BENCHMARK(updateScene)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(buildDrawList)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(buildDrawListAfterTreeChange)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace engine
