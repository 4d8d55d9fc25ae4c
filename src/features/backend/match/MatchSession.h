#pragma once

#include "backend-client/Veltria.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "core/Injector.h"
#include "core/Routine.h"

#include <deque>
#include <functional>

namespace Quorvex {

/// The running match as the parts of the match backend share it: its records, its room and its inbox of events.
class MatchSession : public Owner {
public:
    MatchInfoPtr Match() const { return matchInfoModel->activeMatch; }
    Multiplayer::ChessboardPtr Board() const { return chessboardModel->activeChessboard; }
    bool IsValidChallenge() const { return Match() && Board(); }
    VeltriaSDK::MultiplayerModule& Room() const { return veltria->Multiplayer; }
    VeltriaSDK::VeltriaEvents& Events() const { return veltria->Events; }
    bool IsMaster() const { return Room().Player().IsMasterClient; }

    const std::string& PlayerId() const { return playerModel->id; }
    std::string OpponentId() const { return Match()->opponentPublicProfile->playerId; }
    std::string OtherThan(const std::string& playerId) const {
        return playerId == PlayerId() ? OpponentId() : PlayerId();
    }

    /// Whether what this member of the room sends counts. An opponent whose seat a bot has taken is no longer heard.
    bool IsHeard(const std::string& sender) const;

    /// Runs the action after all earlier ones, and not before the board has started: the opponent's game may start a
    /// moment before ours, and a rejoin delivers everything at once. Without a board the action is dropped.
    void WhenPlaying(std::function<void()> action);

    /// Gives up the room and the lobby, and ends everything that waits for this match. The records stay.
    void Close();
    /// Closes, and forgets a match that will have no results.
    void Drop();

    Signal<> closed;

private:
    Routine Drain();

    std::deque<std::function<void()>> inbox;
    bool isDraining = false;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IPlayerModel> playerModel;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<Multiplayer::IChessboardModel> chessboardModel;
    Inject<Multiplayer::StopTimersSignal> stopTimersSignal;
};

} // namespace Quorvex
