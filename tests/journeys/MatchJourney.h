#pragma once

#include "contracts/models/MatchInfo.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "journeys/ChessJourney.h"
#include "support/match/ScriptedPeer.h"

namespace Quorvex {

/// The match that a journey wants.
struct MatchTerms {
    bool isMaster = true; ///< The game, not the peer.
    ChessColor color = ChessColor::WHITE;
    std::string action = "Random"; ///< A "Challenge" code makes it a friend's game, without a bet.
    std::int64_t bet = 100;
    bool isSpeedChess = false;
    std::optional<std::string> fen; ///< With White to move.
};

/// A journey with a second player.
class MatchJourney : public ChessJourney {
protected:
    static constexpr std::int64_t COINS = 1000; ///< What each player has at first.

    /// Brings the player to the lobby and signs `peer` in.
    void LaunchWithPeer();
    /// Lets both search. `search` starts the game's search, as by taps; without it the request is made directly.
    void Seek(const MatchTerms& terms, const std::function<void()>& search = {});
    /// Until the board takes moves.
    void AwaitStart(double seconds = 30);
    /// All of these, leaving out the launch when the game runs.
    void StartMatch(const MatchTerms& terms = {});

    /// The peer moves as soon as it may; returns when the game has the move.
    void PeerPlays(const std::string& move);
    /// Until the results have been announced; returns the finished match.
    MatchInfo& AwaitEnd(double seconds = 30);
    /// Throws when no match is running.
    Multiplayer::Chessboard& Board();
    void SetLink(TestServer::Link state) { server->SetLink(PlayerId(), state); }

    /// Runs long frames, which makes minutes on the clocks cheap.
    void Idle(double seconds) { Clock::Advance(seconds, 0.25); }

    void TearDown() override;

    std::unique_ptr<ScriptedPeer> peer;
    bool hasReferee = true; ///< Read by `LaunchWithPeer`.

private:
    Owner setUp;
};

} // namespace Quorvex
