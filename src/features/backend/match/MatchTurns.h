#pragma once

#include "contracts/models/ISettingsModel.h"
#include "features/backend/match/MatchEnd.h"

namespace Quorvex {

/// Writes and reads the turn records, and lets through to the board only a legal move of the side to move.
class MatchTurns : public Owner {
public:
    void PostConstruct();

    /// Answers when the turn has come back from the room, and fails when the match ends before that.
    Promise<BackendResult> PlayerTurn(const PlayerTurnVO& move);
    void BotMatchTakeTurn(const PlayerTurnVO& move, bool isBotMove);
    void OnTurnTaken(const VeltriaSDK::TurnModel& turn);
    /// Tells the board whose move has just been made.
    void HandleActiveMove();

private:
    VeltriaSDK::TurnModel CreateTurnData(const PlayerTurnVO& move, bool isBotMove) const;
    Routine BotMatchTurnTaken(VeltriaSDK::TurnModel turn);
    std::optional<ChessMove> ReadLegalMove(const VeltriaSDK::TurnModel& turn) const;
    void SwapClocks(Multiplayer::Chessboard& board, const VeltriaSDK::TurnModel& turn) const;
    void CheckForEnd(const Multiplayer::Chessboard& board, const VeltriaSDK::TurnModel& turn);

    Promise<BackendResult> echo;
    Inject<MatchSession> session;
    Inject<MatchEnd> matchEnd;
    Inject<IServerClock> serverClock;
    Inject<IChessService> chessService;
    Inject<ISettingsModel> settingsModel;
    Inject<Multiplayer::ChessboardEventSignal> chessboardEventSignal;
    Inject<Multiplayer::UpdateOpponentTimerSignal> updateOpponentTimerSignal;
};

} // namespace Quorvex
