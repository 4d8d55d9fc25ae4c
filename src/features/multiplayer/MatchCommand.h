#pragma once

#include "contracts/backend/IVLBackendService.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "core/Command.h"
#include "features/multiplayer/GameSignals.h"

namespace Quorvex::Multiplayer {

/// A command that works on the match that was running when it was made. Both records outlast the match's end.
struct MatchCommand : Command {
    Inject<IChessboardModel> chessboardModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<IVLBackendService> backendService;
    ChessboardPtr board;
    MatchInfoPtr match;

    void PostConstruct() {
        board = chessboardModel->activeChessboard;
        match = matchInfoModel->activeMatch;
    }

    bool IsRunning() const { return board && match && board == chessboardModel->activeChessboard; }
};

} // namespace Quorvex::Multiplayer
