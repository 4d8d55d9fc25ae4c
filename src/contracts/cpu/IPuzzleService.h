#pragma once

#include "core/Signal.h"

#include <optional>
#include <string>

namespace Quorvex {

/// Runs the warm-up puzzle on the computer game's board.
class IPuzzleService {
public:
    virtual ~IPuzzleService() = default;

    virtual void StartPuzzle() = 0;
    virtual void EndPuzzle() = 0;
    virtual std::optional<std::string> GetCurrentMove() const = 0; ///< As "e2e4"; absent after the last move.
    virtual void NextMove() = 0;
    virtual void ClosePuzzle() = 0;
};

struct PuzzleClosedSignal : Signal<> {};
struct PuzzleGiftRewardClaimedSignal : Signal<int> {}; ///< Gems granted.

} // namespace Quorvex
