#pragma once

#include "contracts/app/ModelSignals.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "features/backend/match/LeftMatches.h"
#include "features/backend/match/MatchSetup.h"
#include "features/backend/operations/PendingReports.h"

namespace Quorvex {

/// Leads from a match request to a board: lobby, room, the players' records, "startChallenge" and the start time.
/// Whatever goes wrong once a room has been joined is reported with GetGameStartTimeFailedSignal.
class Matchmaking : public Owner {
public:
    void PostConstruct();

    /// Answers when a room has been joined.
    Promise<BackendResult> FindMatch(const ActionData& request);
    void StartBotMatch();
    Promise<BackendResult> GetGameStartTime();

private:
    enum class Stage { Idle, JoiningLobby, JoiningRoom, Waiting, ExchangingRecords, Registering, Registered, Timing };

    void OnClosed();
    void Abandon();
    void Fail();

    void JoinRandomRoom();
    void JoinFriendRoom();
    void OnLobbyJoined();
    void OnRoomJoined();
    void OnJoinFailed();
    Routine StartBotGameCR();

    void CheckReadyForGame();
    void OnPlayerPropertiesUpdated(const VeltriaSDK::PropertyDictionary& record);
    void InitBackendChallenge();
    void OnChallengeStarted(const VeltriaSDK::ChallengeOpResult& reply);
    void OnChallengeStartedInfoReceived(const std::string& challengeId, int masterColor);
    Routine StartGameCR();
    Routine BotMatchStartTime();
    void OnGameStartTime(std::int64_t startTime);
    void NoteRefundDue(int gems);

    Stage stage = Stage::Idle;
    ActionData actionData;
    Promise<BackendResult> answer; ///< Of the search, and later of the start time.
    Routine botGameCR;
    Owner attempt; ///< Owns what waits on behalf of the current search.

    MatchSetup setup;
    Inject<MatchSession> session;
    Inject<LeftMatches> leftMatches;
    Inject<PendingReports> pendingReports;
    Inject<VeltriaSDK::Veltria> veltria;
    Inject<IVLBackendService> backendService;
    Inject<IServerClock> serverClock;
    Inject<IPlayerModel> playerModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ModelsSaveToDiskSignal> modelsSaveToDiskSignal;
    Inject<SetupNetworkPlayerSignal> setupNetworkPlayerSignal;
    Inject<FindMatchCompleteSignal> findMatchCompleteSignal;
    Inject<FindMatchAbandonedSignal> findMatchAbandonedSignal;
    Inject<GetGameStartTimeFailedSignal> getGameStartTimeFailedSignal;
    Inject<GameDisconnectingSignal> gameDisconnectingSignal;
};

} // namespace Quorvex
