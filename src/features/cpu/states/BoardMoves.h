#pragma once

#include "contracts/chess/IChessService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IPuzzleService.h"
#include "contracts/models/IAppInfoModel.h"
#include "core/Injector.h"
#include "features/cpu/model/IChessboardModel.h"

namespace Quorvex::CPU {

/// Plays moves in the rules game and keeps the board model in step with it. It draws nothing.
class BoardMoves {
public:
    /// Sets up the start position and plays `moveList` on it. A move that cannot be played, or after which the game
    /// could not go on, is dropped with all that follow it.
    void Replay();
    /// From the selected square to the target square.
    void PlayPlayerMove(const std::optional<std::string>& promo);
    void PlayOpponentMove(const ChessMove& move);

    bool IsLegal(const ChessMove& move) const;
    /// The player's last move was made in a puzzle, and neither follows its line nor mates.
    bool IsWrongPuzzleMove() const;
    /// The last move of that side, as the screen draws it.
    MoveVO GetMoveVO(bool isPlayerMove) const;

private:
    void SetUpStartPosition();
    bool TryReplay(const ChessMove& move);
    void Play(ChessMove move, bool isPlayerMove);

    Inject<IChessboardModel> board;
    Inject<ICPUGameModel> game;
    Inject<IAppInfoModel> appInfo;
    Inject<IChessService> chessService;
    Inject<IPuzzleService> puzzleService;
};

} // namespace Quorvex::CPU
