#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

namespace Quorvex {

/// The one source of chance. With a seed, a run repeats exactly.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// From 0 up to but not including 1.
    static double Value();

    template <class List>
    static const auto& Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
            std::swap(list[i], list[Range(0, i + 1)]);
    }

    /// 32 hexadecimal digits that ignore the seed, since ids must differ between equally seeded runs.
    static std::string UniqueId();
    /// A random (version 4) GUID in its 36-character lower-case form with hyphens, also apart from the seed.
    static std::string Guid();
};

} // namespace Quorvex
