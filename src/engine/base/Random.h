#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>

namespace engine {

/// A seeded source of chance. The game draws everything from `engine::random()`, so that a seed repeats a run.
/// Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    void seed(std::uint64_t seed);

    /// From `min` up to but not including `end`; `min` if they are equal. With `end` below `min` it counts down.
    int range(int min, int end);
    float range(float min, float max);
    double range(double min, double max);
    /// From 0 up to but not including 1.
    float value();
    bool chance(double probability);

    /// Below `count`. Throws std::out_of_range if that is zero.
    std::size_t index(std::size_t count);
    /// An index, as likely as its share of the weights. Throws std::out_of_range if no weight is above zero.
    std::size_t weightedIndex(std::span<const double> weights);

    template <class List>
    decltype(auto) pick(List& list) {
        return list[index(std::size(list))];
    }

    template <class List>
    void shuffle(List& list) {
        for (std::size_t left = std::size(list); left > 1; --left) {
            std::swap(list[left - 1], list[index(left)]);
        }
    }

    /// Such as "3f2b8c1e-5d4a-4e7b-9a60-0c1d2e3f4a5b".
    std::string guid();

private:
    struct Generator;

    std::uint64_t below(std::uint64_t count);
    double fraction();

    std::unique_ptr<Generator> generator;
};

/// The game's generator; its seed is 1 until the program sets another. Main thread only.
Random& random();

} // namespace engine
