#pragma once

#include "contracts/chess/AiRecords.h"
#include "contracts/chess/ChessAiConfig.h"
#include "core/Promise.h"

namespace Quorvex {

/// The text with which a failed move, hint or strength request is answered. Its squares, a1 and b1, are no move.
inline constexpr char BOT_MOVE_CRASHED[] = "BotMoveCrashed";

/// The computer opponent. It serves one request at a time and never answers inside the call.
/// A game calls `AiMoveRequestInit`, then `NewGame`, then makes its requests.
class IChessAiService {
public:
    virtual ~IChessAiService() = default;

    virtual void NewGame(const std::string& multiPV = ChessAiConfig::ENGINE_MULTIPV) = 0;
    virtual void Shutdown() = 0;
    /// Answers from, to and the promotion letter.
    virtual Promise<FileRank, FileRank, std::optional<std::string>> GetAiMove(const AiMoveInputVO& vo) = 0;
    /// With `isStrength`: `lastPlayerMove` and its strength ("0.1" to "1").
    /// With `isHint`: the best move and its piece's picture key ("Wn", "bq").
    virtual Promise<FileRank, FileRank, std::string> GetAiMoveStrength(const AiMoveInputVO& vo) = 0;
    /// Whether the computer would at once take the piece last moved in its latest `GetAiMove` request.
    virtual bool IsReactionaryCaptureAvailable() = 0;
    /// Answers the best move and "grade|strength|advantageScore|playerScore|bestScore" (see `MoveAnalysis`).
    /// Waiting moves, hints and strengths go first.
    virtual Promise<FileRank, FileRank, std::string> AnalyseMove(const AiMoveInputVO& vo) = 0;
    /// Drops every request, the one being served too; their promises are never answered.
    virtual void AiMoveRequestInit() = 0;
};

} // namespace Quorvex
