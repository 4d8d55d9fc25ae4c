#pragma once

#include "contracts/chess/IChessService.h"
#include "contracts/models/IAppInfoModel.h"
#include "features/backend/match/MatchResults.h"
#include "features/backend/operations/PendingReports.h"

namespace Quorvex {

/// Settles how a match ends, once. Both clients reach the same verdict from the room's events; the master reports it
/// and relays the backend's answer. The backend keeps the first report and repeats its answer to any later one, so
/// the other client may step in for a master who is gone or silent.
class MatchEnd : public Owner {
public:
    void PostConstruct();

    /// The first event that ends the match decides it. The winner is empty for a draw.
    void EndBackendChallenge(GameEndReason reason, const std::string& winnerId);
    /// A fallen flag is provisional until it is reported: a move that was made in time may still be on its way.
    void EndChallengeByTime(bool playerWins);
    void OnTurnArrived();
    void OnChallengeEndedInfoReceived(const VeltriaSDK::ChallengeEndDataModel& endData);

    /// An event has ended the match, and no turn counts any more.
    bool isDecided = false;

private:
    struct Verdict {
        GameEndReason reason = GameEndReason::NONE;
        std::string winnerId;
    };
    using EndData = std::optional<VeltriaSDK::ChallengeEndDataModel>;

    Routine Settle();
    Routine CatchUpWithRoom();
    Routine AwaitTurnToReport();
    Promise<EndData> ChallengeOpEndChallenge();
    VeltriaSDK::ChallengeEndRequestModel EndRequest() const;
    std::vector<std::string> BotGameMoves() const;
    void Conclude(const EndData& endData);
    /// The clocks at the end, where the server fixed them.
    std::optional<Multiplayer::SideTimes> EndTimes(const VeltriaSDK::ChallengeEndDataModel& endData) const;
    void StopClocks();
    bool IsLinked() const;

    Verdict verdict;
    bool isReported = false;
    Routine settling;
    std::string lastRoomCheck;
    /// Why the server refused the last report, if it did.
    std::optional<std::string> refusal;

    MatchResults results;
    Inject<MatchSession> session;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IChessService> chessService;
    Inject<IAppInfoModel> appInfoModel;
    Inject<PendingReports> pendingReports;
    Inject<Multiplayer::StopTimersSignal> stopTimersSignal;
};

} // namespace Quorvex
