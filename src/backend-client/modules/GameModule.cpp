/*
 * Sends the game's own operations to the backend and applies three kinds of reply to local state:
 * the title context, the server clock and the daily event. The other methods build a body and pass
 * the result straight to the caller. Several operations share one call and are told apart by the
 * "op" attribute, so that text is part of the contract with the server. GetTitleContext and Ping
 * keep their success callback in a member, while the rest hand it to the request.
 */
#include "backend-client/modules/GameModule.h"

#include "backend-client/api/Calls.h"
#include "backend-client/hub/MessageService.h"
#include "backend-client/models/ModelsFactory.h"
#include "utils/TimeUtil.h"

#include <nlohmann/json.hpp>

namespace VeltriaSDK {

namespace {
// With a start position of 0, GetLeaderboard asks for at most the first 100 entries.
constexpr int LeaderboardSize = 100;
}

void GameModule::GetTitleContext(Success<TitleContextModel> success, Failure failure, const std::string& parameters) {
    titleContextSuccess = std::move(success);
    // The merge starts from the title context as it is when the reply is read, so changes made
    // while the request was under way are taken into account.
    const auto read = [this](const Json& result) {
        return ModelsFactory::CreateTitleContextModel(titleContext, FromJson<GetMetaDataResult>(result));
    };
    const auto onSuccess = [this](const TitleContextModel& updated) {
        // The context is stored before the hub opens and before the caller is told, so both find
        // the merged data in place. The callback is copied because it may call GetTitleContext
        // again and replace the member.
        titleContext = updated;
        messageService.Connect();
        if (const auto callback = titleContextSuccess) callback(titleContext);
    };
    requests.Send<TitleContextModel>(Calls::GetTitleContext, FunctionParameter({{"parameters", parameters}}), onSuccess,
                                     failure, read);
}

void GameModule::Ping(Success<PingResult> success, Failure failure, std::int64_t clientSendTimestamp) {
    pingSuccess = std::move(success);
    // The send time is captured per request and travels in the result, so overlapping pings each
    // keep their own, even though their replies go to the newest callback.
    const auto read = [clientSendTimestamp](const Json& result) {
        const auto time = ResultMember<Quorvex::DateTime>("time")(result);
        return PingResult{Quorvex::TimeUtil::ToUnixTimestamp(time), clientSendTimestamp};
    };
    const auto onSuccess = [this](const PingResult& ping) {
        // The clock is updated before the caller is told, so a callback that reads ServerClock
        // sees this ping counted. The local time is taken here, on arrival; taking it after the
        // callback would add the callback's running time to the measurement.
        ServerClock.CalculateLatency(ping.clientSendTimestamp, ping.serverReceiptTimestamp,
                                     ServerClock.LocalTimeStamp());
        if (const auto callback = pingSuccess) callback(ping);
    };
    requests.Send<PingResult>(Calls::Ping, Json::object(), onSuccess, failure, read);
}

void GameModule::ClaimReward(Success<std::optional<ClaimRewardResult>> success, Failure failure,
                             const std::string& rewardType, const Json& userData) {
    requests.Send(Calls::ClaimReward, FunctionParameter({{"rewardType", rewardType}, {"userData", userData}}), success,
                  failure);
}

// Shares its call with GetInbox; "collect" or "get" decides what the server does.
void GameModule::ClaimInboxReward(Success<InboxOpResult> success, Failure failure, const std::string& messageId) {
    requests.Send(Calls::InboxOp, FunctionParameter({{"op", "collect"}, {"messageId", messageId}}), success, failure);
}

void GameModule::GetInbox(Success<InboxOpResult> success, Failure failure) {
    requests.Send(Calls::InboxOp, FunctionParameter({{"op", "get"}}), success, failure);
}

void GameModule::GetLeaderboard(Success<LeaderboardModel> success, Failure failure) {
    // The body is sent as it stands, without the FunctionParameter wrapping that the game's own
    // operations use.
    const Json body = {{"statisticName", "score"}, {"startPosition", 0}, {"maxResultCount", LeaderboardSize}};
    requests.Send(Calls::GetLeaderboard, body, success, failure, [](const Json& result) {
        return ModelsFactory::CreateLeaderboardModel(MemberOf<std::vector<LeaderboardRecord>>(result, "entries"));
    });
}

void GameModule::GetSasUrl(Success<std::string> success, Failure failure, const std::string& opName,
                           const std::string& fileName) {
    requests.Send(Calls::GetSasUrl, FunctionParameter({{"op", opName}, {"fileName", fileName}}), success, failure);
}

void GameModule::GetTournamentLeaderboard(Success<TournamentsOpResult> success, Failure failure,
                                          const std::string& tournamentId) {
    const Json attributes = {{"op", "getTournamentLeaderboard"}, {"tournamentId", tournamentId}};
    requests.Send(Calls::TournamentOp, FunctionParameter(attributes), success, failure);
}

void GameModule::UpdateTournaments(Success<TournamentsOpResult> success, Failure failure,
                                   const std::string& tournamentId) {
    // The id goes under "concludedTournamentId" here but under "tournamentId" for the leaderboard,
    // although both use the same call.
    const Json attributes = {{"op", "updateTournaments"}, {"concludedTournamentId", tournamentId}};
    requests.Send(Calls::TournamentOp, FunctionParameter(attributes), success, failure);
}

void GameModule::StartChallenge(ChallengeSuccess success, Failure failure,
                                const ChallengeStartRequestModel& challengeData) {
    // The challenge data is sent as JSON text inside the body, so the receiver has to parse it a
    // second time. ClaimReward's userData, by contrast, is nested as plain JSON.
    const Json attributes = {{"op", "startChallenge"}, {"challengeData", ToJsonText(challengeData)}};
    requests.Send(Calls::StartChallenge, FunctionParameter(attributes), success, failure);
}

// An absent winner is sent as an explicit null, whereas an empty move list leaves its key out
// altogether. A game with neither therefore sends "winnerId": null and no "moves".
void GameModule::EndChallenge(ChallengeSuccess success, Failure failure, const ChallengeEndRequestModel& challengeEnd) {
    Json attributes = {{"op", "endChallenge"},
                       {"challengeId", challengeEnd.challengeId},
                       {"winnerId", challengeEnd.winnerId ? Json(*challengeEnd.winnerId) : Json()},
                       {"gameEndReason", challengeEnd.gameEndReason}};
    if (!challengeEnd.moves.empty()) attributes["moves"] = challengeEnd.moves;
    requests.Send(Calls::ChallengeOp, FunctionParameter(attributes), success, failure);
}

void GameModule::StartCpuGame(ChallengeSuccess success, Failure failure, int level, const std::string& playerColor) {
    const Json attributes = {{"op", "startCpuGame"}, {"level", level}, {"playerColor", playerColor}};
    requests.Send(Calls::ChallengeOp, FunctionParameter(attributes), success, failure);
}

void GameModule::SaveCpuProgress(ChallengeSuccess success, Failure failure) {
    // Stays null when there is no player data or no challenge in it. The request is sent in that
    // case too, with a null cpuStatsModel.
    Json cpuStats;
    if (const auto* data = PlayerData(); data && data->challenge)
        RecordCodec::Write(cpuStats, data->challenge->cpuStats);
    requests.Send(Calls::ChallengeOp, FunctionParameter({{"op", "saveCpuProgress"}, {"cpuStatsModel", cpuStats}}),
                  success, failure);
}

void GameModule::EndOnboarding(ChallengeSuccess success, Failure failure) {
    requests.Send(Calls::ChallengeOp, FunctionParameter({{"op", "endOnboarding"}}), success, failure);
}

void GameModule::EndPuzzle(ChallengeSuccess success, Failure failure) {
    requests.Send(Calls::ChallengeOp, FunctionParameter({{"op", "endPuzzle"}}), success, failure);
}

void GameModule::GetDailyEvent(Success<std::optional<PlayerDataEvent>> success, Failure failure) {
    // An absent event leaves the stored one untouched, and the caller is told either way. The
    // player data is looked up when the reply arrives, since it may have been replaced since the
    // request.
    const auto onSuccess = [this, success](const std::optional<PlayerDataEvent>& event) {
        if (event && PlayerData()) PlayerData()->events = event;
        if (success) success(event);
    };
    requests.Send<std::optional<PlayerDataEvent>>(Calls::GetDailyEvent, FunctionParameter(Json::object()), onSuccess,
                                                  failure);
}

// Gives null until both a player and its player data are present. The pointer leads into the title
// context, which a sign-in or GetTitleContext overwrites, so fetch it anew for each use and do not
// keep it.
PlayerDataModel* GameModule::PlayerData() {
    return titleContext.player && titleContext.player->playerData ? &*titleContext.player->playerData : nullptr;
}

} // namespace VeltriaSDK
