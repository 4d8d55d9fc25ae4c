/*
 * Drives the real client library through an online match by reacting to its events. `Seek` asks
 * for a lobby, the lobby event leads to a room, and once two players are there both send their
 * records. The master then starts the challenge and announces it, and moves are applied to the
 * peer's own board as they come back from the room. An end is kept as a verdict until `Report`,
 * which runs every frame, can send it.
 */
#include "support/match/ScriptedPeer.h"

#include "contracts/match/FindMatchAction.h"
#include "contracts/match/TimeControl.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Quorvex {

using namespace VeltriaSDK;

namespace {

constexpr int SEAT_KEPT_MS = 30'000;
// A letter outside this table makes `at` throw in `Turn`.
const std::map<std::string, std::string> PROMOTION_FLAGS = {{"q", "pawnPromotionQueen"},
                                                            {"r", "pawnPromotionRook"},
                                                            {"b", "pawnPromotionBishop"},
                                                            {"n", "pawnPromotionKnight"}};

} // namespace

// The account is found or created before the sign-in, so `id` is known at once. The listeners are
// attached before `AuthenticateGuest`, so that no event of the sign-in is missed.
ScriptedPeer::ScriptedPeer(TestServer& server, const std::string& deviceId)
    : id(server.AccountOf(deviceId)), server(server) {
    using enum GameEndReason;
    VeltriaEvents& events = veltria.Events;
    Listen(events.OnLobbyJoinEvent, &ScriptedPeer::JoinRoom);
    Listen(events.OnJoinMatchSuccessEvent, &ScriptedPeer::Introduce);
    Listen(events.OnPlayerEnteredRoomEvent, &ScriptedPeer::Introduce);
    Listen(events.OnPlayerPropertiesUpdated, &ScriptedPeer::Register);
    Listen(events.OnChallegeStartedInfoReceived, &ScriptedPeer::OnStarted);
    Listen(events.OnGetGameStartTime, [this](std::int64_t time) { startTime = time; });
    Listen(events.OnTurnTaken, &ScriptedPeer::OnTurn);
    Listen(events.OnChatMessageReceived, [this](const std::string& json) { chat.push_back(json); });
    // The event names the loser, so the win goes to the other player.
    Listen(events.OnResigned, [this](const std::string& loser, bool left) {
        End(left ? PLAYER_DISCONNECTED : RESIGNATION, OtherThan(loser));
    });
    Listen(events.OnOfferDraw, [this](const std::string&, const std::string& status) {
        drawOfferStatus = status;
        if (status == "accepted") End(DRAW_BY_DRAW_OFFERED);
    });
    Listen(events.OnClaimFiftyMoveDraw, [this] { End(DRAW_BY_FIFTY_MOVE_RULE_WITHOUT_MOVE); });
    Listen(events.OnClaimThreefoldRepeatDraw, [this] { End(DRAW_BY_THREEFOLD_REPEAT_RULE_WITHOUT_MOVE); });
    // The data is stored before leaving, so a test can still read it when the peer is out of the
    // room.
    Listen(events.OnChallengeEndedInfoReceived, [this](const ChallengeEndDataModel& data) {
        endData = data;
        Leave();
    });
    EveryFrame(&ScriptedPeer::Report);
    veltria.Auth.AuthenticateGuest({}, {}, deviceId);
}

// Clears the board, turns, start time and verdict of the match before, so one peer can play
// several matches in a row. `isSeeking` is set before the lobby is requested, because `JoinRoom`
// checks it.
void ScriptedPeer::Seek(const ActionData& wanted) {
    request = wanted;
    isSeeking = true;
    timer = TimeControl::Of(request.EffectiveActionCode()).Milliseconds();
    rules.NewGame(squares);
    turns.clear();
    drawOfferStatus.clear();
    startTime.reset();
    endData.reset();
    verdict.reset();
    FindMatchAction::IsRandomMatch(request.action) ? Room().JoinLobby(request.action, true) : Room().JoinDefaultLobby();
}

void ScriptedPeer::JoinRoom() {
    // Joining a lobby without a pending `Seek` does nothing, and one `Seek` leads to one attempt
    // at a room.
    if (!std::exchange(isSeeking, false)) return;
    MatchmakingSettings settings{.MaxPlayers = 2, .PlayerTTL = SEAT_KEPT_MS};
    if (!FindMatchAction::IsRandomMatch(request.action)) {
        // Putting the greater id first gives both friends the same group: "A1" and "B2" make
        // "B2A1" whoever asks.
        settings.Filters = {{"MATCH_GROUP", std::max(id, request.opponentId) + std::min(id, request.opponentId)},
                            {"ACTION_CODE", request.EffectiveActionCode()}};
        return Room().JoinRandomRoom(settings);
    }
    // The score is read from the server's account, so an edit made by the test before the lobby is
    // joined counts.
    settings.RangeFiltersInt = Map<int>{{"ELO", server.Read(id).info.eloScore}};
    settings.RangeFiltersString = Map<std::string>{{"MATCH_GROUP", request.action}};
    Room().JoinRandomRoom(settings, fmt::format("ELO BETWEEN 0 AND 4000 AND MATCH_GROUP = '{}'{}", request.action,
                                                request.isSpeedChess ? " AND SPEED_CHESS_GROUP = 'true'" : ""));
}

void ScriptedPeer::Introduce() {
    // Runs both when this peer joins and when another player enters. The first to arrive stops
    // here and introduces itself on the second event; the other one does so on joining.
    if (Room().CurrentChallenge().value().RoomModel.PlayerCount < 2) return;
    Json record = {{"playerId", id},
                   {"displayName", "Petra"},
                   {"countryId", "CZ"},
                   {"eloScore", server.Read(id).info.eloScore},
                   {"Avatar", "Avatar3"},
                   {"AvatarBgColor", "#5FD0FF"},
                   {"creationDate", Clock::UtcMilliseconds()},
                   {"lastSeen", Clock::UtcMilliseconds()},
                   {"betValue", request.betValue},
                   {"powerMode", false},
                   {"isEventMatch", false},
                   {"tournamentId", ""}};
    // Applied last, so the test's changes win over the honest values.
    record.update(recordChanges.AsJson());
    Room().SetupChallenge();
    Room().UpdatePlayerProperties(record);
}

void ScriptedPeer::Register(const PropertyDictionary& record) {
    opponentRecord = record;
    opponentId = record.GetString("playerId");
    // Both sides remember the opponent, but the master alone starts the challenge; otherwise there
    // would be two.
    if (!IsMaster()) return;
    Room().StartChallenge("");
    // The id exists only once the server has replied, so the announcement to the room waits for
    // that, and a refused start is not announced.
    const auto announce = [this](const ChallengeOpResult& reply) {
        if (reply.status) Room().SendChallengeStartedInfo(reply.challengeId.value(), static_cast<int>(color));
    };
    veltria.Game.StartChallenge(announce, {},
                                {timer,
                                 FindMatchAction::IsRandomMatch(request.action),
                                 {{id, {.betValue = request.betValue}}, {opponentId, {}}}});
}

void ScriptedPeer::OnStarted(const std::string& startedId, int masterColor) {
    challengeId = startedId;
    // The master keeps the colour it chose. For the other player a master with white means black.
    if (Room().EventSender() != id) color = Opposite(static_cast<ChessColor>(masterColor));
    // The reply fills `startTime`, which `Turn` needs for the first move.
    if (asksForStartTime) Room().GetGameStartTime();
}

// Builds the record without changing the peer. "e7e8n" gives "e7", "e8" and the knight's flag; a
// text of fewer than four characters throws.
TurnModel ScriptedPeer::Turn(const std::string& move) const {
    const std::int64_t now = veltria.Game.ServerClock.ServerTimestamp();
    const std::string promotion = move.substr(4);
    return {.from = move.substr(0, 2),
            .to = move.substr(2, 2),
            .promotion = promotion,
            .senderId = id,
            .moveFlag = promotion.empty() ? "standard" : PROMOTION_FLAGS.at(promotion),
            .lastMoveTimestamp = now,
            .senderTimer = timer - (now - (turns.empty() ? startTime.value() : turns.back().lastMoveTimestamp))};
}

// The peer's own moves also take effect here, not in `Play`, so board, `turns` and `timer` change
// together.
void ScriptedPeer::OnTurn(const TurnModel& turn) {
    const bool isMine = turn.senderId == id;
    // A turn from the side that is not to move is ignored, which also drops repeats.
    if (isMine != IsToMove()) return;
    ChessMoveResult result;
    try {
        const ChessMove move = ChessMove::Parse(turn.from + turn.to + turn.promotion);
        result = rules.MakeMove(move.from, move.to, move.promo, isMine, squares);
    } catch (const std::exception&) {
        return; // One of its own bad moves, coming back.
    }
    turns.push_back(turn);
    if (isMine) timer = turn.senderTimer;

    using enum GameEndReason;
    // Only checkmate names a winner here. The board's result comes before the claims because `End`
    // keeps the first reason it gets.
    if (result.gameEndReason != NONE) End(result.gameEndReason, result.gameEndReason == CHECKMATE ? turn.senderId : "");
    if (turn.claimFiftyMoveDraw) End(DRAW_BY_FIFTY_MOVE_RULE_WITH_MOVE);
    if (turn.claimThreefoldRepeatDraw) End(DRAW_BY_THREEFOLD_REPEAT_RULE_WITH_MOVE);
}

void ScriptedPeer::End(GameEndReason reason, const std::string& winnerId) {
    if (!verdict) verdict = {challengeId, ToString(reason), winnerId};
}

void ScriptedPeer::Report() {
    // The verdict waits while the peer is offline or not the master, and goes out if that changes
    // later.
    if (!verdict || !reportsEnd || !IsConnected() || !IsMaster()) return;
    const auto relay = [this](const ChallengeOpResult& reply) {
        Room().SendChallengeEndedInfo(reply.challengeEndedInfo.value());
    };
    // The exchange empties `verdict` before the call is made, so the next frame does not report
    // the same end again.
    veltria.Game.EndChallenge(relay, {}, *std::exchange(verdict, std::nullopt));
}

} // namespace Quorvex
