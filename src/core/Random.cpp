/*
 * Draws numbers from one shared generator, which starts from the system's random device until Seed
 * resets it. The two id makers read the device directly instead.
 */
#include "core/Random.h"

#include <fmt/format.h>

#include <random>

namespace Quorvex {

namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, as the span may not fit an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % span));
}

float Random::Range(float min, float max) {
    return min + static_cast<float>(Value()) * (max - min);
}

double Random::Value() {
    // Keeps the top 53 bits, as many as a double holds exactly, so rounding can't reach 1.
    return static_cast<double>(Generator()() >> 11) * 0x1p-53;
}

std::string Random::UniqueId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

std::string Random::Guid() {
    std::random_device device;
    const std::uint32_t high = device(), middle = device(), low = device(), lowest = device();
    // The mask and 0x8000 force the variant bits to 10: an upper half of ffff becomes bfff.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", high, middle >> 16, middle & 0xFFF,
                       (low >> 16 & 0x3FFF) | 0x8000, low & 0xFFFF, lowest);
}

} // namespace Quorvex
