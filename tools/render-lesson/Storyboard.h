#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex::Lessons {

/// A square, counted from a1.
struct Cell {
    int file = 0;
    int rank = 0;

    friend auto operator<=>(const Cell&, const Cell&) = default;
};

struct Stroke {
    Cell from;
    Cell to;
};

struct Arrow : Stroke {
    enum class Kind { Move, Attack, Illegal };

    Kind kind = Kind::Move;
    bool isNew = true;
};

/// All that one picture of a lesson shows.
struct Scene {
    std::map<Cell, char> pieces; ///< As FEN letters.
    std::vector<Arrow> arrows;
    std::vector<Cell> marks;
    std::vector<Cell> dots;
    std::optional<Stroke> lastMove;
    std::optional<Cell> kingInCheck;

    /// What an animated shot moves: these pieces slide, the captured one fades, and the new arrows grow.
    std::vector<Stroke> slides;
    std::optional<Cell> captured;
};

struct Shot {
    Scene scene;
    int milliseconds = 0;
    bool isAnimated = false;
};

/// The lesson's thumbnail: a part of the board in one of its scenes.
struct Cover {
    static constexpr int FILES = 6;
    static constexpr int RANKS = 4;

    Scene scene;
    Cell corner; ///< The bottom left one.
};

/// A line that the player shows under the board from `startMs` until the next one starts.
struct Caption {
    int startMs = 0;
    std::string text; ///< In English; the player has it in the player's language.
};

struct Storyboard {
    std::vector<Shot> shots;
    std::vector<Caption> captions;
    Cover cover;
};

} // namespace Quorvex::Lessons
