#pragma once

#include "contracts/match/FindMatchAction.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "features/multiplayer/GameSignals.h"
#include "journeys/MatchJourney.h"

#include <list>

namespace Quorvex {

/// Plays online matches through the signals that the game screen would send.
class MatchLogic : public MatchJourney {
protected:
    using Link = TestServer::Link;
    using CCS = Multiplayer::CCS;
    using Event = Multiplayer::ChessboardEvent;

    static constexpr ChessColor WHITE = ChessColor::WHITE;
    static constexpr ChessColor BLACK = ChessColor::BLACK;

    void Send(Event event) { Get<Multiplayer::ChessboardEventSignal>().Dispatch(event); }
    /// Until the opponent's move has been shown.
    void AwaitTurn();
    /// Touches the two squares, and picks the piece of a promotion.
    void Move(const std::string& move);
    /// Moves such as "e2e4 e7e5", each by the side whose turn it is. A draw that they make claimable is left on offer.
    void Play(const std::string& moves);
    std::string Position();
    std::int64_t Coins() { return Get<IPlayerModel>().coins; }

    /// Waits for the end, and checks that game, peer and server agree on it and that it was reported once.
    void ExpectEnd(GameEndReason reason, const std::string& winnerId, double seconds = 5);
    /// The same without the peer, and with any number of reports.
    void ExpectEndHere(GameEndReason reason, const std::string& winnerId, double seconds = 5);

    template <class SignalType>
    const int& Count() {
        int& count = counts.emplace_back();
        listener.Listen(Get<SignalType>(), [&count] { ++count; });
        return count;
    }

    Owner listener;

private:
    std::list<int> counts;
};

} // namespace Quorvex
