#pragma once

#include <string>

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

} // namespace Quorvex::Server
