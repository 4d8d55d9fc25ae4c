#pragma once

#include "chessboard/HashTables.h"
#include "chessboard/Player.h"

namespace Quorvex::Rules {

/// One game of chess: the board, the two sides and the record of the moves. Not thread-safe, even for questions:
/// many of them try a move and take it back.
class Game {
public:
    static constexpr int MaxMaterialCount = 7;

    /// What is remembered of the position that the game began from.
    struct SetUp {
        std::string fenStartPosition;
        int fiftyMoveDrawBase = 0;
        Piece* doubleSteppedPawn = nullptr;
        std::string threefoldCheckFEN;
    };

    Board board;
    HashTablePawn hashTablePawn;
    HashTableCheck hashTableCheck;
    Player playerWhite{*this, PlayerColourNames::White};
    Player playerBlack{*this, PlayerColourNames::Black};
    Player* playerToPlay = &playerWhite;
    /// Half-moves since move 1, as a FEN counts them.
    int turnNo = 0;
    Moves moveHistory;
    /// The moves taken back, the latest at the end.
    Moves moveRedoList;
    SetUp setUp;
    /// The file last saved to or loaded from.
    std::string saveGameFileName;

    Game();

    /// An empty text means the standard start. Throws `Fen::ValidationException` before anything changes.
    void New(std::string_view fenString = {});
    /// Plays a move and passes the turn. The move must be one of the piece's legal moves.
    void MakeAMove(MoveNames moveName, Piece& piece, Square& square);
    void UndoMove();
    void UndoAllMoves();
    void RedoMove();
    void RedoAllMoves();

    int MoveNo() const { return turnNo / 2; }
    int HalfMoveClock() const {
        return moveHistory.empty() ? setUp.fiftyMoveDrawBase : moveHistory.back().fiftyMoveDrawCounter;
    }
    /// The pawn whose double step was the last move, if any, and the square that it passed.
    Piece* DoubleSteppedPawn() const;
    Square* EnPassantSquare();
    int LowestMaterialCount() const;
    GameStageNames Stage() const;
    std::string FileName() const;

private:
    friend class TrialMove;

    /// Moves the pieces and appends the record; the turn does not pass.
    void Make(MoveNames moveName, Piece& piece, Square& square);
    /// Reverses the last `Make` exactly.
    void Undo();
    void Play(MoveNames moveName, Piece& piece, Square& square);
    void MoveCastlingRook(const Move& move, bool forward);
};

/// Makes a move for as long as it lives, without passing the turn.
class TrialMove {
public:
    explicit TrialMove(const Move& move) : game(move.piece->player.game) {
        game.Make(move.name, *move.piece, *move.to);
    }
    ~TrialMove() { game.Undo(); }
    TrialMove(const TrialMove&) = delete;
    TrialMove& operator=(const TrialMove&) = delete;

private:
    Game& game;
};

/// Whether the move would leave the mover's own king in check.
bool CausesCheck(const Move& move);

/// Counts the positions `depth` half-moves ahead, making and undoing every move on the way.
std::uint64_t Perft(Player& playerToPlay, int depth);

} // namespace Quorvex::Rules
