#include "features/backend/match/MatchEnd.h"

#include "core/Random.h"

#include <nlohmann/json.hpp>

namespace Quorvex {
namespace {

/// A room property that is set only to see it come back.
constexpr char ROOM_CHECK_KEY[] = "RC";
constexpr double ROOM_CHECK_REPEAT_SECONDS = 2;
constexpr double MASTER_PATIENCE_SECONDS = 10;
constexpr int REPORT_ATTEMPTS = 3;
constexpr double REPORT_PAUSE_SECONDS = 2;
constexpr double RELAY_SECONDS = 3;

} // namespace

void MatchEnd::PostConstruct() {
    Listen(session->Events().OnRoomPropertiesUpdatedEvent, [this](const VeltriaSDK::PropertyDictionary& changed) {
        if (changed.ContainsKey(ROOM_CHECK_KEY) && changed.AsJson()[ROOM_CHECK_KEY] == lastRoomCheck)
            lastRoomCheck.clear();
    });
    Listen(session->closed, [this] {
        StopAllRoutines();
        verdict = {};
        isDecided = isReported = false;
    });
}

void MatchEnd::EndBackendChallenge(GameEndReason reason, const std::string& winnerId) {
    if (std::exchange(isDecided, true) || isReported) return;
    verdict = {reason, winnerId};
    StopClocks();
    settling.Stop();
    settling = Settle();
}

void MatchEnd::EndChallengeByTime(bool playerWins) {
    if (!session->IsValidChallenge() || verdict.reason != GameEndReason::NONE) return;
    const auto board = session->Board();
    if (chessService->HasInsufficientMaterial(playerWins ? board->playerColor : board->opponentColor)) {
        verdict = {GameEndReason::DRAW_BY_INSUFFICIENT_MATERIAL};
    } else {
        verdict = {GameEndReason::TIMER_EXPIRED, playerWins ? session->PlayerId() : session->OpponentId()};
    }
    settling = Settle();
}

void MatchEnd::OnTurnArrived() {
    if (isDecided || isReported) return;
    settling.Stop();
    verdict = {};
    session->Board()->isEnding = false;
}

void MatchEnd::OnChallengeEndedInfoReceived(const VeltriaSDK::ChallengeEndDataModel& endData) {
    // What a replaced opponent has to say about the end does not count.
    if (!session->Match()->isBotMatch()) Conclude(endData);
}

Routine MatchEnd::Settle() {
    session->Board()->isEnding = true;
    // After a rejoin, the end data may be among the events that this frame still delivers.
    co_await NextFrame();
    if (!isDecided) co_await CatchUpWithRoom();
    co_await AwaitTurnToReport();

    isReported = true;
    StopClocks();
    refusal.reset();
    // A game against a bot is kept until the server answers it, so that no failure makes it a loss.
    const std::optional<std::string> kept =
        session->Match()->isBotMatch() ? std::optional(pendingReports->KeepMatchEnd(EndRequest())) : std::nullopt;
    EndData endData = co_await ChallengeOpEndChallenge();
    for (int attempt = 1; !endData && !(refusal && session->Match()->isBotMatch()) && attempt < REPORT_ATTEMPTS;
         ++attempt) {
        co_await RealSeconds(REPORT_PAUSE_SECONDS);
        co_await Until([this] { return IsLinked(); });
        endData = co_await ChallengeOpEndChallenge();
    }

    if (kept && (endData || refusal)) {
        pendingReports->Answered(*kept);
        // Not rated, and the player is told why.
        if (!endData) pendingReports->TellRefused(*refusal);
    } else if (kept) {
        pendingReports->Unanswered(*kept);
    }
    if (endData && !session->Match()->isBotMatch() && session->IsMaster()) {
        // Both end on the event, and so on the same move. Its return stops this routine.
        session->Room().SendChallengeEndedInfo(*endData);
        co_await RealSeconds(RELAY_SECONDS);
    }
    Conclude(endData);
}

// A link can be dead for seconds before that is noticed. Only a message that has been to the room and back shows
// that the move which we are missing was not made.
Routine MatchEnd::CatchUpWithRoom() {
    const auto isCaughtUp = [this] { return lastRoomCheck.empty() || session->Match()->isBotMatch(); };
    lastRoomCheck = Random::UniqueId();
    while (!isCaughtUp()) {
        if (IsLinked()) session->Room().SetRoomProperties({{ROOM_CHECK_KEY, lastRoomCheck}});
        const double due = Clock::UnscaledTime() + ROOM_CHECK_REPEAT_SECONDS;
        co_await Until([=] { return isCaughtUp() || Clock::UnscaledTime() >= due; });
    }
}

Routine MatchEnd::AwaitTurnToReport() {
    double waited = 0;
    while (!IsLinked() ||
           !(session->Match()->isBotMatch() || session->IsMaster() || waited >= MASTER_PATIENCE_SECONDS)) {
        co_await NextFrame();
        waited = IsLinked() ? waited + Clock::UnscaledDeltaTime() : 0;
    }
}

Promise<MatchEnd::EndData> MatchEnd::ChallengeOpEndChallenge() {
    const Promise<EndData> answer;
    veltria->Game.EndChallenge(
        Guard([this, answer](const auto& reply) {
            if (!reply.status) refusal = reply.error.value_or("");
            answer.Dispatch(reply.status ? reply.challengeEndedInfo : std::nullopt);
        }),
        [answer](const auto&) { answer.Dispatch(std::nullopt); }, EndRequest());
    return answer;
}

VeltriaSDK::ChallengeEndRequestModel MatchEnd::EndRequest() const {
    return {session->Match()->challengeId, ToString(verdict.reason), verdict.winnerId, BotGameMoves()};
}

/// A bot plays on the device, so the server replays its game to see that it ended as reported.
std::vector<std::string> MatchEnd::BotGameMoves() const {
    std::vector<std::string> moves;
    if (!session->Match()->isBotMatch()) return moves;
    for (const ChessMove& move : session->Board()->moveList)
        moves.push_back(move.Name());
    return moves;
}

void MatchEnd::Conclude(const EndData& endData) {
    if (!session->IsValidChallenge()) return;
    const auto reason = endData ? ParseEnum<GameEndReason>(endData->gameEndReason) : std::nullopt;
    if (reason && reason != GameEndReason::NONE) verdict = {*reason, endData->winnerId.value_or("")};
    if (verdict.reason == GameEndReason::NONE) return;

    StopClocks();
    if (endData) session->Board()->endTimes = EndTimes(*endData);
    session->Board()->isEnding = true;
    session->Board()->gameEndReason = verdict.reason;
    session->Match()->winnerId = verdict.winnerId;
    session->Close();
    results.Apply(endData.value_or(VeltriaSDK::ChallengeEndDataModel()));
}

/// Against a bot the clocks are the device's own, and the server has none to give.
std::optional<Multiplayer::SideTimes> MatchEnd::EndTimes(const VeltriaSDK::ChallengeEndDataModel& endData) const {
    if (session->Match()->isBotMatch()) return std::nullopt;
    const auto* player = endData.clocks ? endData.clocks->TryGetValue(session->PlayerId()) : nullptr;
    const auto* opponent = endData.clocks ? endData.clocks->TryGetValue(session->OpponentId()) : nullptr;
    if (!player || !opponent) return std::nullopt;
    const std::int64_t whole = session->Board()->gameDuration;
    return Multiplayer::SideTimes{std::clamp<std::int64_t>(*player, 0, whole),
                                  std::clamp<std::int64_t>(*opponent, 0, whole)};
}

void MatchEnd::StopClocks() {
    session->Board()->timersStopped = true;
    stopTimersSignal->Dispatch();
}

bool MatchEnd::IsLinked() const {
    return appInfoModel->isReconnecting == DisconnectStates::FALSE;
}

} // namespace Quorvex
