/*
 * Keeps one game on the rules library for the server's referee: the constructor sets it up, `Play`
 * advances it by a legal move, and `Describe` reports on the position reached, seen from the side
 * to play next.
 */
#include "app/shared-server/ChessRules.h"

#include "chessboard/Game.h"
#include "wire/MoveFlags.h"

namespace Quorvex {
namespace {

using Rules::PieceNames;

constexpr int REPETITIONS_TO_CLAIM = 3;

/// Of a turn's flag, a client heeds only what it says about promotion.
std::optional<PieceNames> PromotionOf(const Quorvex::Wire::MoveFlags::MoveFlag& flag) {
    switch (flag.promotion) {
    case 'q': return PieceNames::Queen;
    case 'r': return PieceNames::Rook;
    case 'b': return PieceNames::Bishop;
    case 'n': return PieceNames::Knight;
    // Any other value means no promotion, not an error.
    default: return std::nullopt;
    }
}

class ChessRules : public Server::IChessRules {
public:
    ChessRules() { game.New(); }

    bool Play(const std::string& from, const std::string& to, const std::string& moveFlag) override {
        const auto flag = Quorvex::Wire::MoveFlags::Named(moveFlag);
        if (!flag) return false;

        // The move is looked up among the generated legal ones, so a refused move leaves the game
        // as it was.
        Rules::Moves moves;
        game.playerToPlay->GenerateLegalMoves(moves);
        for (const Rules::Move& move : moves) {
            // A promoting pawn has several moves between the same two squares, so the piece must
            // match too: with 'n', only the move that makes a knight does.
            if (move.from->Name() == from && move.to->Name() == to && move.PromotedTo() == PromotionOf(*flag)) {
                game.MakeAMove(move.name, *move.piece, *move.to);
                return true;
            }
        }
        return false;
    }

    Position Describe() override {
        Rules::Player& side = *game.playerToPlay;
        Position position{.isMate = side.IsInCheckMate(),
                          .whiteCanMate = !game.playerWhite.CanClaimInsufficientMaterialDraw(),
                          .blackCanMate = !game.playerBlack.CanClaimInsufficientMaterialDraw(),
                          .whiteMaterial = game.playerWhite.TotalPieceBasicValue(),
                          .blackMaterial = game.playerBlack.TotalPieceBasicValue()};
        // A mated side cannot move either, so mate is ruled out first; what remains is stalemate,
        // or neither side being able to mate.
        position.isDrawn = !position.isMate && (!side.CanMove() || !(position.whiteCanMate || position.blackCanMate));
        // Kept apart from `isDrawn`, since such a draw has to be claimed. Reaching either limit is
        // enough: a repetition count of 3 passes, 2 does not.
        position.isDrawClaimable = game.HalfMoveClock() >= Rules::Move::FiftyMoveLimit ||
                                   side.QXCanClaimMoveRepetitionDraw() >= REPETITIONS_TO_CLAIM;
        return position;
    }

private:
    Rules::Game game;
};

} // namespace

std::unique_ptr<Server::IChessRules> NewChessRules() {
    return std::make_unique<ChessRules>();
}

} // namespace Quorvex
