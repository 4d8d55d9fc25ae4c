#pragma once

#include "backend-client/ServerClock.h"
#include "backend-client/api/Callbacks.h"
#include "backend-client/models/Results.h"
#include "backend-client/models/TitleContext.h"

namespace VeltriaSDK {

class MessageService;

/// The game's own backend operations, and the server clock that its pings keep.
class GameModule {
public:
    using ChallengeSuccess = Success<ChallengeOpResult>;

    GameModule(RequestContainer& requests, TitleContextModel& titleContext, MessageService& messageService)
        : requests(requests), titleContext(titleContext), messageService(messageService) {}

    /// Merges the init data into the title context and opens the hub. `parameters` is the app's data as JSON text.
    /// Here and in `Ping`, every reply goes to the success callback of the newest call.
    void GetTitleContext(Success<TitleContextModel> success, Failure failure, const std::string& parameters);
    void Ping(Success<PingResult> success, Failure failure, std::int64_t clientSendTimestamp);

    void ClaimReward(Success<std::optional<ClaimRewardResult>> success, Failure failure, const std::string& rewardType,
                     const Json& userData);
    void ClaimInboxReward(Success<InboxOpResult> success, Failure failure, const std::string& messageId);
    void GetInbox(Success<InboxOpResult> success, Failure failure);
    void GetLeaderboard(Success<LeaderboardModel> success, Failure failure);
    /// Gives a signed link, to be used through `Veltria::Web`.
    void GetSasUrl(Success<std::string> success, Failure failure, const std::string& opName,
                   const std::string& fileName);
    void GetTournamentLeaderboard(Success<TournamentsOpResult> success, Failure failure,
                                  const std::string& tournamentId);
    void UpdateTournaments(Success<TournamentsOpResult> success, Failure failure, const std::string& tournamentId);

    /// Never retried.
    void StartChallenge(ChallengeSuccess success, Failure failure, const ChallengeStartRequestModel& challengeData);
    void EndChallenge(ChallengeSuccess success, Failure failure, const ChallengeEndRequestModel& challengeEnd);
    /// Opens a game against the computer; the reply's `challengeId` is the game's.
    void StartCpuGame(ChallengeSuccess success, Failure failure, int level, const std::string& playerColor);
    /// Sends `challenge.cpuStats` of the title context's player data as it is now.
    void SaveCpuProgress(ChallengeSuccess success, Failure failure);
    void EndOnboarding(ChallengeSuccess success, Failure failure);
    void EndPuzzle(ChallengeSuccess success, Failure failure);
    /// A present result is also stored as `events` of the title context's player data.
    void GetDailyEvent(Success<std::optional<PlayerDataEvent>> success, Failure failure);

    VeltriaSDK::ServerClock ServerClock;

private:
    PlayerDataModel* PlayerData();

    RequestContainer& requests;
    TitleContextModel& titleContext;
    MessageService& messageService;
    Success<TitleContextModel> titleContextSuccess;
    Success<PingResult> pingSuccess;
};

} // namespace VeltriaSDK
