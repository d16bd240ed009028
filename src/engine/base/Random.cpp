/*
 * Draws numbers, picks and identifiers from one 64-bit Mersenne Twister, doing the arithmetic from
 * raw bits to result itself. Draws advance shared state, so a seed repeats a run only if the same
 * calls follow in the same order; adding or removing one shifts the results after it.
 */
#include "engine/base/Random.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

namespace engine {

// The standard fixes this generator's output but not that of its distributions, so those are written here: a seed
// then gives the same game with every library.
struct Random::Generator : std::mt19937_64 {
    using std::mt19937_64::mt19937_64;
};

Random::Random(std::uint64_t seed) : generator(std::make_unique<Generator>(seed)) {}

// Defined here because `Generator` is incomplete in the header, and the unique pointer needs the
// full type to delete it.
Random::~Random() = default;

void Random::seed(std::uint64_t seed) {
    generator->seed(seed);
}

// `count` must not be zero: `range` returns early for equal bounds and `index` throws.
std::uint64_t Random::below(std::uint64_t count) {
    // The game's ranges are so far below 2^64 that the remainder's bias cannot show.
    return (*generator)() % count;
}

double Random::fraction() {
    constexpr int bits = std::numeric_limits<double>::digits;
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never 1.
    return std::ldexp(static_cast<double>((*generator)() >> (64 - bits)), -bits);
}

int Random::range(int min, int end) {
    if (min == end) return min;
    // In 64 bits, as the distance between two ints can overflow an int. From 5 to 2 it is -3, the
    // steps are 0 to 2, and the result is 5, 4 or 3.
    const std::int64_t distance = std::int64_t{end} - min;
    const auto steps = static_cast<std::int64_t>(below(static_cast<std::uint64_t>(std::abs(distance))));
    return static_cast<int>(distance > 0 ? min + steps : min - steps);
}

float Random::range(float min, float max) {
    return static_cast<float>(range(double{min}, double{max}));
}

double Random::range(double min, double max) {
    return min + (max - min) * fraction();
}

float Random::value() {
    constexpr int bits = std::numeric_limits<float>::digits;
    // Takes 24 bits of its own, since narrowing a `fraction()` just below 1 could round up to 1.
    return std::ldexp(static_cast<float>((*generator)() >> (64 - bits)), -bits);
}

bool Random::chance(double probability) {
    return fraction() < probability;
}

std::size_t Random::index(std::size_t count) {
    if (count == 0) throw std::out_of_range("nothing to pick from");
    return below(count);
}

std::size_t Random::weightedIndex(std::span<const double> weights) {
    double total = 0;
    for (const double weight : weights)
        total += weight > 0 ? weight : 0;
    if (total == 0) throw std::out_of_range("no weight is above zero");

    double left = fraction() * total;
    std::size_t picked = 0;
    // Walks the weights until the drawn share is used up. With weights 1, 0, 3 and a share of 2,
    // the first leaves 1 and the third -1, so index 2 is picked. If rounding leaves a remainder at
    // the end, the last positive weight stands.
    for (std::size_t candidate = 0; candidate < weights.size() && left >= 0; ++candidate) {
        if (weights[candidate] > 0) {
            picked = candidate;
            left -= weights[candidate];
        }
    }
    return picked;
}

std::string Random::guid() {
    const std::uint64_t high = (*generator)();
    const std::uint64_t low = (*generator)();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffff'ffff'ffff);
}

Random& random() {
    static Random instance(1);
    return instance;
}

} // namespace engine
