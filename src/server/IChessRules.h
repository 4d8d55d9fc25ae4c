#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quorvex::Server {

/// A game of chess from the usual start. The server knows no chess itself, so whoever runs it supplies this.
class IChessRules {
public:
    /// What the rules say of the current position.
    struct Position {
        bool isMate = false;
        bool isDrawn = false;         ///< By stalemate or for want of material.
        bool isDrawClaimable = false; ///< By the fifty-move rule or by repetition.
        bool whiteCanMate = true;
        bool blackCanMate = true;
        /// The pieces' basic values: a pawn 1, a knight or bishop 3, a rook 5, a queen 9.
        int whiteMaterial = 0;
        int blackMaterial = 0;
    };

    virtual ~IChessRules() = default;

    /// Squares are named as "e2", and `moveFlag` as in a turn event. An illegal move changes nothing and gives false.
    virtual bool Play(const std::string& from, const std::string& to, const std::string& moveFlag) = 0;
    virtual Position Describe() = 0;
};

/// The game's own computer opponent, which plays the bots too. The server asks it what a bot could have played.
class IComputerPlayer {
public:
    virtual ~IComputerPlayer() = default;

    /// The moves, as "e2e4" or "e7e8q", that the computer at `strength` (from 0 to 1) could choose after `moves` from
    /// the usual start: what its move selection can pick, by every outcome of its chances, from its level's candidate
    /// lines, with room for what its search may vary. `isBot` for an online bot, otherwise the computer of the game
    /// against the computer, which never hurries; `isShortOfTime` when the bot's clock may be nearly out. Empty when
    /// the moves are no game. The work is bounded, and one call runs at a time; it may run on any thread.
    virtual std::vector<std::string> Choices(const std::vector<std::string>& moves, float strength, bool isBot,
                                             bool isShortOfTime) = 0;
    /// Whether `move` is one of those choices, or, where the candidate lines end before the moves that would stand,
    /// a move that its search scores as one of them.
    virtual bool CouldChoose(const std::vector<std::string>& moves, const std::string& move, float strength, bool isBot,
                             bool isShortOfTime) = 0;

    /// How one move of the computer compares with what its level could have chosen.
    struct Weighed {
        bool couldChoose = false; ///< As `CouldChoose`.
        /// How much worse, in hundredths of a pawn, the referee's search scores the move than the worst that the
        /// level's choice reaches, at least 0, and 0 for a move that the selection itself picks. None where the game
        /// is already decided before the move, where every move scores alike, or at a level that does not search.
        std::optional<int> loss;
        /// The selection picks the move at a shallower depth of the level, as a device's search, which keeps its table
        /// between moves, may have ranked it: it stands, and its loss counts, though never as one that no search of
        /// the level would risk.
        bool isShallowerPick = false;
    };
    /// `CouldChoose` and the loss of `move`, as one search answers both.
    virtual Weighed Weigh(const std::vector<std::string>& moves, const std::string& move, float strength, bool isBot,
                          bool isShortOfTime) = 0;
};

} // namespace Quorvex::Server
