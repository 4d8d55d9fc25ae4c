/*
 * Runs a match search as a sequence of stages, and the session handlers compare the current stage
 * with the one they expect, so a late or repeated event falls through. FindMatch joins a lobby and
 * then a room; a full room leads to the exchange of records, one side registers the challenge with
 * the backend, and GetGameStartTime ends with the game being set up. The answer promise is swapped
 * for a fresh one before it is dispatched, which lets the search and the start time share one
 * field. A ranked search also has a timer beside it that can replace it with a bot match.
 */
#include "features/backend/match/Matchmaking.h"

#include "core/Log.h"
#include "core/Random.h"

#include <algorithm>

namespace Quorvex {
namespace {

constexpr int PLAYERS = 2;
constexpr int PLAYER_TTL_MS = 30'000;
constexpr int ELO_RANGE = 200;
/// A later bot would have no time to start before the find dialog gives up.
constexpr double LATEST_BOT_SECONDS = 25;
// Used for bot matches alone. It has to stay below MAX_START_OFFSET_MS, or OnGameStartTime would
// ignore the time that BotMatchStartTime hands it.
constexpr std::int64_t START_DELAY_MS = 2000;
/// A start time further off than this is no honest master's.
constexpr std::int64_t MAX_START_OFFSET_MS = 15'000;

} // namespace

void Matchmaking::PostConstruct() {
    auto& events = session->Events();
    Listen(events.OnLobbyJoinEvent, &Matchmaking::OnLobbyJoined);
    Listen(events.OnJoinLobbyFailed, &Matchmaking::OnJoinFailed);
    Listen(events.OnJoinMatchSuccessEvent, &Matchmaking::OnRoomJoined);
    Listen(events.OnJoinMatchFailedEvent, &Matchmaking::OnJoinFailed);
    Listen(events.OnPlayerEnteredRoomEvent, &Matchmaking::CheckReadyForGame);
    Listen(events.OnPlayerPropertiesUpdated, &Matchmaking::OnPlayerPropertiesUpdated);
    Listen(events.OnMasterPlayerChangedEvent, &Matchmaking::InitBackendChallenge);
    Listen(events.OnChallegeStartedInfoReceived, &Matchmaking::OnChallengeStartedInfoReceived);
    Listen(events.OnGetGameStartTime, &Matchmaking::OnGameStartTime);
    // The comparison relies on the order in which Stage is declared. A player who leaves during
    // Waiting does not end the search, and after OnGameStartTime the stage is Idle again, so
    // leaving a running game is not handled here.
    Listen(events.OnPlayerLeftEvent, [this] {
        if (stage >= Stage::ExchangingRecords) Fail();
    });

    Listen(session->closed, &Matchmaking::OnClosed);
    Listen(findMatchAbandonedSignal, &Matchmaking::Abandon);
    Listen(getGameStartTimeFailedSignal, &Matchmaking::Abandon);
    Listen(gameDisconnectingSignal, [this] { botGameCR.Stop(); });
}

// The state is reset before the promise is dispatched, so a caller who reacts to CANCELED by
// searching again starts from Idle with a fresh answer.
void Matchmaking::OnClosed() {
    stage = Stage::Idle;
    attempt.CancelAll();
    StopAllRoutines();
    std::exchange(answer, {}).Dispatch(BackendResult::CANCELED);
}

// Does nothing once there is a board, because from then on the game is no longer a search. The
// stage is read before Drop, since OnClosed puts it back to Idle.
void Matchmaking::Abandon() {
    if (session->Board()) return;
    if (stage >= Stage::ExchangingRecords) leftMatches->ReloadStanding();
    session->Drop();
}

// Goes through the signal instead of calling Abandon: PostConstruct has subscribed Abandon to it,
// and whoever else listens learns of the failure too.
void Matchmaking::Fail() {
    getGameStartTimeFailedSignal->Dispatch();
}

// Drop comes first because OnClosed would otherwise wipe the new stage and stop the new bot timer.
// The gems noted here stay noted until StartGameCR sets the amount back to 0.
Promise<BackendResult> Matchmaking::FindMatch(const ActionData& request) {
    session->Drop();
    actionData = request;
    NoteRefundDue(request.powerModeGemsPaid);
    stage = Stage::JoiningLobby;
    if (request.isRanked) botGameCR = StartBotGameCR();
    if (FindMatchAction::IsRandomMatch(request.action)) {
        session->Room().JoinLobby(request.action, true);
    } else {
        session->Room().JoinDefaultLobby();
    }
    return answer;
}

void Matchmaking::OnLobbyJoined() {
    if (stage != Stage::JoiningLobby) return;
    // The stage moves on before the room is requested, so that OnRoomJoined finds JoiningRoom even
    // if the answer comes at once.
    stage = Stage::JoiningRoom;
    FindMatchAction::IsRandomMatch(actionData.action) ? JoinRandomRoom() : JoinFriendRoom();
}

void Matchmaking::JoinRandomRoom() {
    int elo = playerModel->eloScore;
    const VeltriaSDK::MatchmakingSettings settings{
        .MaxPlayers = PLAYERS,
        .PlayerTTL = PLAYER_TTL_MS,
        .RangeFiltersInt = VeltriaSDK::Map<int>{{"ELO", elo}},
        .RangeFiltersString = VeltriaSDK::Map<std::string>{{"MATCH_GROUP", actionData.action}}};

    // Clamps the centre of the search window. With a cap of 800 to 2000, a rating of 2300 becomes
    // 2000 and the filter asks for 1800 to 2200; without a cap it would ask for 2100 to 2500.
    if (const auto& cap = veltria->TitleContext.titleData.value().gameSettings.MatchMakingEloCap)
        elo = std::max(cap->min, std::min(elo, cap->max));
    std::string filter = fmt::format("ELO BETWEEN {} AND {} AND MATCH_GROUP = '{}'", elo - ELO_RANGE, elo + ELO_RANGE,
                                     actionData.action);
    if (actionData.isSpeedChess) filter += " AND SPEED_CHESS_GROUP = 'true'";
    session->Room().JoinRandomRoom(settings, filter);
}

void Matchmaking::JoinFriendRoom() {
    // Sorting the ids gives both players the same group name, whoever asks first: "a1" and "b2"
    // make "b2a1" on either side. std::minmax returns references here, which is fine as both
    // strings are members that outlive the call.
    const auto [earlier, later] = std::minmax(playerModel->id, actionData.opponentId);
    session->Room().JoinRandomRoom(
        {.MaxPlayers = PLAYERS,
         .PlayerTTL = PLAYER_TTL_MS,
         .Filters = VeltriaSDK::Map<std::string>{{"MATCH_GROUP", later + earlier},
                                                 {"ACTION_CODE", actionData.EffectiveActionCode()}},
         .FiltersToShowInLobby = std::vector<std::string>{"MATCH_GROUP", "ACTION_CODE"}});
}

void Matchmaking::OnRoomJoined() {
    if (stage != Stage::JoiningRoom) return;
    stage = Stage::Waiting;
    // The opponent may have been in the room already, in which case no further entry event would
    // start the match.
    CheckReadyForGame();
    // A player who accepts is answering an invitation, so none is sent back.
    if (!actionData.isRanked && actionData.action != ToString(ActionCode::Accept))
        backendService->FriendOpMatchInvite(actionData.opponentId, actionData.action, playerModel->name);
    std::exchange(answer, {}).Dispatch(BackendResult::SUCCESS);
}

// Serves both the lobby and the room. The promise is taken out before Drop, so that the caller
// hears of the failed request and not the CANCELED that OnClosed dispatches.
void Matchmaking::OnJoinFailed() {
    if (stage != Stage::JoiningLobby && stage != Stage::JoiningRoom) return;
    const auto search = std::exchange(answer, {});
    session->Drop();
    search.Dispatch(BackendResult::MATCHMAKING_REQUEST_FAILED);
}

Routine Matchmaking::StartBotGameCR() {
    const double startTime = Clock::UnscaledTime();
    co_await RealSeconds(settingsModel->matchmakingTimeOut + Random::Range(0, settingsModel->matchmakingRandomRange));

    // If a room has been joined meanwhile, the caller already has its answer and this is a fresh
    // promise. Otherwise it must be taken before Drop, as in OnJoinFailed.
    const auto search = std::exchange(answer, {});
    // The elapsed time is measured because the wait can overrun what was asked for: resuming after
    // 15 seconds starts a bot, resuming after 25 or more cancels the search.
    if (appInfoModel->isReconnecting != DisconnectStates::FALSE ||
        Clock::UnscaledTime() - startTime >= LATEST_BOT_SECONDS) {
        session->Drop();
        search.Dispatch(BackendResult::CANCELED);
    } else {
        StartBotMatch();
        search.Dispatch(BackendResult::SUCCESS);
    }
}

// Skips the lobby, the room and the records and enters at Registering. The match has to be set up
// before InitBackendChallenge, which dereferences session->Match().
void Matchmaking::StartBotMatch() {
    session->Drop();
    setup.SetupBotMatch();
    stage = Stage::Registering;
    InitBackendChallenge();
}

// Called both when this player joins and when another enters, so the order of the two does not
// matter. The stage check lets the exchange begin once per search, and from here on the bot timer
// is no longer needed.
void Matchmaking::CheckReadyForGame() {
    const auto challenge = session->Room().CurrentChallenge();
    if (stage != Stage::Waiting || !challenge || challenge->RoomModel.PlayerCount < PLAYERS) return;
    stage = Stage::ExchangingRecords;
    botGameCR.Stop();
    session->Room().SetupChallenge();
    setupNetworkPlayerSignal->Dispatch();
}

// The stage advances only after SetupMatch has taken the record. A malformed record, or one about
// somebody else, ends the attempt at once instead of leaving it to wait.
void Matchmaking::OnPlayerPropertiesUpdated(const VeltriaSDK::PropertyDictionary& record) {
    if (stage != Stage::ExchangingRecords) return;
    try {
        // The id goes into file names and into the result, so it has to be the one that the server vouches for.
        if (record.GetString("playerId", "") != session->Room().EventSender())
            throw VeltriaSDK::MalformedJson("It is about another player");
        setup.SetupMatch(record);
    } catch (const VeltriaSDK::MalformedJson& error) {
        Log::Error("The opponent's record is refused: {}", error.what());
        return Fail();
    }
    stage = Stage::Registering;
    InitBackendChallenge();
}

// Runs again when the master's role passes on meanwhile; the backend then answers with the same match.
void Matchmaking::InitBackendChallenge() {
    // Between two players only the master registers; the other one stays in this stage until
    // OnChallengeStartedInfoReceived.
    if (stage != Stage::Registering || !(session->Match()->isBotMatch() || session->IsMaster())) return;
    session->Room().StartChallenge("");
    const auto start = [this] {
        // Both callbacks belong to attempt, which OnClosed cancels, so the reply to an abandoned
        // search does not reach the next one. A failure is passed on as an empty reply, which has
        // no challenge id and therefore ends in Fail.
        veltria->Game.StartChallenge(attempt.Guard([this](const auto& reply) { OnChallengeStarted(reply); }),
                                     attempt.Guard([this](const auto&) { OnChallengeStarted({}); }),
                                     setup.SetupBackendChallengeModel());
    };
    // A new game against a bot forfeits the last one, whose end may still be on its way.
    if (session->Match()->isBotMatch()) {
        pendingReports->Resend().Then(attempt, start);
    } else {
        start();
    }
}

void Matchmaking::OnChallengeStarted(const VeltriaSDK::ChallengeOpResult& reply) {
    if (stage != Stage::Registering) return;
    if (!reply.status || !reply.challengeId) return Fail();

    MatchInfo& match = *session->Match();
    match.challengeId = *reply.challengeId;
    if (match.isBotMatch()) {
        if (reply.botSeed) match.botSeed = static_cast<std::uint32_t>(*reply.botSeed);
        StartGameCR();
    } else {
        // The stage stays at Registering: the master too goes on from
        // OnChallengeStartedInfoReceived, when its own message comes back.
        session->Room().SendChallengeStartedInfo(match.challengeId, static_cast<int>(match.playerColor));
    }
}

void Matchmaking::OnChallengeStartedInfoReceived(const std::string& challengeId, int masterColor) {
    if (stage != Stage::Registering) return;
    // The number is the sender's colour, and any value other than WHITE's counts as BLACK. If the
    // master sends WHITE, it keeps WHITE itself and the other player gets BLACK.
    const ChessColor color = masterColor == static_cast<int>(ChessColor::WHITE) ? ChessColor::WHITE : ChessColor::BLACK;
    MatchInfo& match = *session->Match();
    match.challengeId = challengeId;
    match.playerColor = session->Room().EventSender() == playerModel->id ? color : Opposite(color);
    StartGameCR();
}

Routine Matchmaking::StartGameCR() {
    // Set before the wait, so that GetGameStartTime is accepted by the time the signal is heard,
    // and a second start message is ignored.
    stage = Stage::Registered;
    // The server has taken the power mode for the match.
    NoteRefundDue(0);
    co_await EndOfFrame();
    findMatchCompleteSignal->Dispatch("");
}

Promise<BackendResult> Matchmaking::GetGameStartTime() {
    if (stage != Stage::Registered) return Promise<BackendResult>::Resolved(BackendResult::CANCELED);
    stage = Stage::Timing;
    if (session->Match()->isBotMatch()) {
        BotMatchStartTime();
    } else {
        session->Room().GetGameStartTime();
        // A start time within range cancels this delay through attempt; one out of range is
        // ignored and leaves it running.
        attempt.Delay(settingsModel->timeoutGetGameStartTime, [this] {
            std::exchange(answer, {}).Dispatch(BackendResult::GET_GAME_START_TIME_REQUEST_FAILED);
        });
    }
    return answer;
}

Routine Matchmaking::BotMatchStartTime() {
    // Without this frame OnGameStartTime would replace answer before GetGameStartTime returns it,
    // and the caller would hold a promise that nobody dispatches.
    co_await NextFrame();
    OnGameStartTime(serverClock->currentTimestamp() + START_DELAY_MS);
}

void Matchmaking::OnGameStartTime(std::int64_t startTime) {
    const std::int64_t now = serverClock->currentTimestamp();
    // Both limits are accepted: at a server time of 100000, start times from 85000 to 115000 pass.
    if (stage != Stage::Timing || startTime < now - MAX_START_OFFSET_MS || startTime > now + MAX_START_OFFSET_MS)
        return;
    stage = Stage::Idle;
    attempt.CancelAll();
    setup.SetupGame(startTime);
    std::exchange(answer, {}).Dispatch(BackendResult::SUCCESS);
}

// Kept on disk at once: what it is for is a game that ends without saving.
void Matchmaking::NoteRefundDue(int gems) {
    // Stores and compares in one step, so only a change is saved: 0 to 50 writes to disk, 0 to 0
    // does not.
    if (std::exchange(preferencesModel->powerModeRefundDue, gems) == gems) return;
    modelsSaveToDiskSignal->Dispatch();
}

} // namespace Quorvex
