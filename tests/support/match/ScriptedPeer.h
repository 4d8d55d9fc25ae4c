#pragma once

#include "backend-client/Veltria.h"
#include "backend-client/transport/InProcessTransport.h"
#include "chess/ChessService.h"
#include "contracts/match/ActionData.h"
#include "support/server/TestServer.h"

namespace Quorvex {

/// The other player of an online match: the real client library on the test's server, with a board of its own.
///
/// By itself it goes through the start of a match, follows the moves and, as the master, reports an end that events
/// have brought about. Everything else, watching the clocks included, happens when the test says so. It believes
/// whatever it is sent, and `Room()` sends anything.
class ScriptedPeer : public Owner {
public:
    /// Signs in, which takes a few frames.
    explicit ScriptedPeer(TestServer& server, const std::string& deviceId = "peer");

    /// Whoever comes first to a room is its master. For a friend's game, `opponentId` names the friend.
    void Seek(const ActionData& request);
    bool IsConnected() const { return veltria.Multiplayer.IsConnected(); }
    bool IsSeated() const { return veltria.Multiplayer.CurrentChallenge().has_value(); }
    bool IsMaster() const { return veltria.Multiplayer.Player().IsMasterClient; }
    bool IsToMove() { return rules.GetNextMoveColor() == color; }
    std::string Fen() { return rules.GetFen(); }
    void SetPosition(const std::string& fen) { rules.NewGame(fen, squares); }

    /// The honest record of a move such as "e2e4" or "e7e8n" made now, for a test to change before it is sent.
    VeltriaSDK::TurnModel Turn(const std::string& move) const;
    void Play(const std::string& move) { Room().TakeTurn(Turn(move)); }
    void Resign() { Room().Resign(id, false); }
    void OfferDraw(const std::string& status) { Room().OfferDraw(id, status); }
    /// Reports this end as soon as it is the master.
    void End(GameEndReason reason, const std::string& winnerId = "");
    void SetLink(TestServer::Link state) { server.SetLink(id, state); }
    void Leave() { Room().ExitRoom(); }
    VeltriaSDK::MultiplayerModule& Room() { return veltria.Multiplayer; }
    /// For what a player does outside a match.
    VeltriaSDK::Veltria& Client() { return veltria; }

    // How it behaves; set these before `Seek`.
    ChessColor color = ChessColor::BLACK;         ///< Its choice as the master; otherwise what it is told.
    VeltriaSDK::PropertyDictionary recordChanges; ///< Laid over its honest player record.
    bool asksForStartTime = true;
    bool reportsEnd = true;

    // What it has seen of the current match
    const std::string id;
    std::string opponentId;
    VeltriaSDK::PropertyDictionary opponentRecord;
    std::string challengeId;
    std::optional<std::int64_t> startTime;
    std::vector<VeltriaSDK::TurnModel> turns;
    std::string drawOfferStatus;
    std::vector<std::string> chat; ///< As JSON texts.
    std::optional<VeltriaSDK::ChallengeEndDataModel> endData;

private:
    void JoinRoom();
    void Introduce();
    void Register(const VeltriaSDK::PropertyDictionary& record);
    void OnStarted(const std::string& startedId, int masterColor);
    void OnTurn(const VeltriaSDK::TurnModel& turn);
    void Report();
    std::string OtherThan(const std::string& playerId) const { return playerId == id ? opponentId : id; }

    TestServer& server;
    VeltriaSDK::InProcessTransport transport{server};
    VeltriaSDK::Veltria veltria{transport};
    ChessService rules;
    ChessGrid squares;
    ActionData request;
    bool isSeeking = false;
    std::int64_t timer = 0;
    std::optional<VeltriaSDK::ChallengeEndRequestModel> verdict;
};

} // namespace Quorvex
