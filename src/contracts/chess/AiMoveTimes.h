#pragma once

#include <span>

/// The think times with which an online bot paces its moves like a person.
namespace Quorvex::AiMoveTimes {

/// The shortest and the longest think time, in seconds.
struct Range {
    float min = 0;
    float max = 0;
};

/// Think times by the computer's move number.
struct Table {
    float shortest;
    std::span<const float> longest;

    /// Move numbers beyond the table use its last row.
    Range operator[](int moveNumber) const;
};

extern const Table M_1;
extern const Table M_3;
extern const Table M_5;
extern const Table M_10;
extern const Table M_30;
inline constexpr Range LAST_10_S{1.0f, 1.5f};
inline constexpr Range LAST_20_S{2.0f, 2.5f};
inline constexpr float M_CPU = 1.0f;

} // namespace Quorvex::AiMoveTimes
