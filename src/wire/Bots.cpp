/*
 * Works out how long a bot appears to think about a move, and how strongly it plays for a given
 * Elo. `ThinkRange` chooses the limits, from the remaining clock when that is short and otherwise
 * from the table row of the move, scaled by the pace. `ThinkSeconds` then picks a time within them
 * from a seed. It keeps no state, so equal arguments give equal times.
 */
#include "wire/Bots.h"

#include "wire/TimeControls.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Quorvex::Wire::Bots {
namespace {

// One entry for each move number from 0 to 57. An array with too few values would still compile,
// and its missing entries would be 0.
constexpr int ROWS = 58;

constexpr float LONGEST_M_1[ROWS] = {1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5,
                                     2,   2,   2,   2,   2,   2,   2,   2,   1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5,
                                     1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5,
                                     1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5, 1.5};
constexpr float LONGEST_M_3[ROWS] = {2, 2, 3, 3, 3, 5, 5, 5, 6, 6, 7, 8, 8, 7, 9, 9, 9, 9, 9, 9,
                                     9, 9, 9, 9, 7, 7, 7, 7, 7, 7, 6, 5, 5, 5, 5, 4, 4, 4, 4, 4,
                                     4, 4, 3, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr float LONGEST_M_5[ROWS] = {2, 2, 2, 3, 3, 4, 5, 7, 7, 7, 8, 8, 8, 8, 8, 9, 9, 9, 9, 9,
                                     9, 9, 8, 8, 8, 8, 8, 8, 7, 7, 7, 7, 7, 6, 6, 6, 6, 6, 6, 5,
                                     5, 5, 5, 5, 5, 4, 4, 4, 4, 4, 4, 3, 2, 2, 2, 2, 2, 2};
constexpr float LONGEST_M_10[ROWS] = {3,  3,  3,  12, 12, 13, 15, 15, 17, 19, 19, 21, 21, 21, 21, 22, 21, 22, 21, 22,
                                      21, 22, 22, 21, 22, 21, 20, 18, 18, 17, 17, 16, 16, 16, 15, 14, 13, 13, 13, 13,
                                      12, 12, 11, 11, 10, 10, 10, 10, 8,  8,  8,  9,  8,  11, 7,  5,  5,  4};
constexpr float LONGEST_M_30[ROWS] = {6,  7,  8,  9,  10, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                      30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 29, 28, 27, 26, 25, 24, 23,
                                      22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9,  8,  7,  6,  5};

} // namespace

const Table M_1{1, LONGEST_M_1};
const Table M_3{1, LONGEST_M_3};
const Table M_5{1, LONGEST_M_5};
const Table M_10{1, LONGEST_M_10};
const Table M_30{3, LONGEST_M_30};

// Numbers outside the table use its nearest end. In `M_10`, move 3 gives 1 to 12, and move 100
// uses the last row, 1 to 4.
Range Table::operator[](int moveNumber) const {
    return {shortest, longest[std::clamp(moveNumber, 0, static_cast<int>(longest.size()) - 1)]};
}

float DifficultyFor(int playerElo) {
    // The inner `max` keeps the logarithm away from zero and negative ratings. An Elo of 1000
    // gives about 0.57; below roughly 324 the result stays at 0.2, and above roughly 3,738 at 1.
    return std::clamp(0.327f * std::log(static_cast<float>(std::max(playerElo, 1))) - 1.69f, 0.2f, 1.f);
}

float ShortestThinkSeconds() {
    float shortest = std::min({LAST_10_S.min, LAST_20_S.min, M_CPU, TimeControls::BotPace.table->shortest});
    for (const TimeControls::TimeControl& control : TimeControls::All)
        shortest = std::min(shortest, control.pace.table->shortest * control.pace.factor);
    return shortest;
}

// A bot request ignores `minutes`, so only other games can throw for an unknown time control.
Pace PaceOf(int minutes, bool isBotRequest) {
    if (isBotRequest) return TimeControls::BotPace;
    for (const TimeControls::TimeControl& control : TimeControls::All) {
        if (control.minutes == minutes) return control.pace;
    }
    throw std::out_of_range("no time control of " + std::to_string(minutes) + " minutes");
}

int ShortClockSeconds(std::int64_t clockMs) {
    // The limits must ascend, as the first one above the clock wins: 9,999 ms gives 10, 10,000 ms
    // gives 20, and 30,000 ms gives 0. A negative clock counts as 10.
    for (const int seconds : {10, 20, 30})
        if (clockMs < seconds * std::int64_t{1000}) return seconds;
    return 0;
}

Range ThinkRange(int minutes, bool isBotRequest, std::int64_t clockMs, int moveNumber) {
    // A bot request takes the 0 branch, so its pace does not change when the clock runs low.
    switch (isBotRequest ? 0 : ShortClockSeconds(clockMs)) {
    case 10: return LAST_10_S;
    case 20: return LAST_20_S;
    // Both ends are equal, so the seed makes no difference here.
    case 30: return {M_CPU, M_CPU};
    default: break;
    }
    const Pace pace = PaceOf(minutes, isBotRequest);
    const Range row = (*pace.table)[moveNumber];
    // Both ends are scaled alike: a factor of 0.5 would turn 1 to 12 into 0.5 to 6.
    return {row.min * pace.factor, row.max * pace.factor};
}

float ThinkSeconds(std::uint32_t seed, int moveNumber, Range range) {
    // SplitMix64's finaliser spreads the seed and the move number over the whole word.
    std::uint64_t bits = (std::uint64_t{seed} << 32) | static_cast<std::uint32_t>(moveNumber);
    // The products are meant to overflow, which is well defined only for unsigned types. The cast
    // to 32 bits above likewise keeps a negative move number out of the seed's half.
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
    bits ^= bits >> 31;
    // 24 bits, both ends of the range included, as the game's own draws include them.
    const double share = static_cast<double>(bits >> 40) / static_cast<double>((1 << 24) - 1);
    // For a range of 1 to 12, a share of 0.25 gives 3.75 seconds.
    return static_cast<float>(range.min + share * (range.max - range.min));
}

} // namespace Quorvex::Wire::Bots
