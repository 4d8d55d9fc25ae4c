#include "app/shared-server/ChessRules.h"

#include "chessboard/Game.h"

#include <map>

namespace Quorvex {
namespace {

using Rules::PieceNames;

constexpr int REPETITIONS_TO_CLAIM = 3;

/// Of a turn's flag, a client heeds only what it says about promotion.
const std::map<std::string, std::optional<PieceNames>> PROMOTIONS = {
    {"standard", std::nullopt},
    {"castleQueenSide", std::nullopt},
    {"castleKingSide", std::nullopt},
    {"enPassant", std::nullopt},
    {"pawnPromotionQueen", PieceNames::Queen},
    {"pawnPromotionRook", PieceNames::Rook},
    {"pawnPromotionBishop", PieceNames::Bishop},
    {"pawnPromotionKnight", PieceNames::Knight},
};

class ChessRules : public Server::IChessRules {
public:
    ChessRules() { game.New(); }

    bool Play(const std::string& from, const std::string& to, const std::string& moveFlag) override {
        if (!PROMOTIONS.contains(moveFlag)) return false;

        Rules::Moves moves;
        game.playerToPlay->GenerateLegalMoves(moves);
        for (const Rules::Move& move : moves) {
            if (move.from->Name() == from && move.to->Name() == to && move.PromotedTo() == PROMOTIONS.at(moveFlag)) {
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
        position.isDrawn = !position.isMate && (!side.CanMove() || !(position.whiteCanMate || position.blackCanMate));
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
