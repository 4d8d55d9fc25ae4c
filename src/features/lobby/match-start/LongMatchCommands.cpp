/*
 * Answers the player's actions on long matches locally, each through a command bound to a signal.
 * A tap is recorded for analytics and passed on as a create request, which turns the friend bar
 * busy and at once idle again with a reason. Starting and unregistering work on the active match
 * in the match model, do nothing without one, and ignore the challenge id they are given.
 * Creating, starting and unregistering all clear the bar's busy state for the opponent concerned.
 */
#include "contracts/analytics/MatchAnalyticsSignal.h"
#include "contracts/chess/IChessAiService.h"
#include "contracts/match/FindMatchSignals.h"
#include "contracts/match/LongMatchSignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/social/FriendSignals.h"
#include "core/Command.h"
#include "features/lobby/LobbyRecords.h"
#include "features/lobby/match-start/OpponentCard.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"

// The local side of a game played over days. The server has no such games, so nothing here waits for it, and
// AcceptSignal, DeclineSignal and CloseStripSignal have no work to do.
namespace Quorvex {
namespace {

struct TapLongMatchCommand : Command {
    Inject<IPlayerModel> playerModel;
    Inject<MatchAnalyticsSignal> matchAnalyticsSignal;
    Inject<CreateLongMatchSignal> createLongMatchSignal;

    void Execute(const std::string& opponentId, bool isRanked) {
        // The match type is a fixed text, because the tap carries no time control to take a label
        // from.
        matchAnalyticsSignal->Dispatch({.context = AnalyticsContext::start_attempt,
                                        .eventID = AnalyticsEventId::match_find,
                                        .friendType = AnalyticsFriendType(*playerModel, opponentId),
                                        .matchType = "classic"});
        createLongMatchSignal->Dispatch(opponentId, isRanked);
    }
};

/// Ends the bar's busy state at once, with the reason that tells the player that no game was made.
struct CreateLongMatchCommand : Command {
    Inject<FriendBarBusySignal> friendBarBusySignal;

    void Execute(const std::string& opponentId, bool /*isRanked*/) {
        // Both dispatches happen in one call and their order matters: the second leaves the bar
        // idle and carries the reason.
        friendBarBusySignal->Dispatch(opponentId, true, CreateLongMatchAbortReason::Unassigned);
        friendBarBusySignal->Dispatch(opponentId, false, CreateLongMatchAbortReason::Blocked);
    }
};

/// Starts the board of the active match.
struct StartLongMatchCommand : Command {
    Inject<IChessAiService> chessAiService;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<IServerClock> serverClock;
    Inject<FriendBarBusySignal> friendBarBusySignal;
    Inject<StartGameSignal> startGameSignal;
    Inject<UpdateOpponentProfileSignal> updateOpponentProfileSignal;

    void Execute(const std::string& /*challengeId*/) {
        const MatchInfoPtr match = matchInfoModel->activeMatch;
        if (!match) return;
        const std::string opponentId = match->opponentPublicProfile->playerId;
        // For a friend the card is built from the friend's own record, for anyone else from the
        // profile that came with the match.
        const FriendPtr known = playerModel->friends.GetOr(opponentId, nullptr);

        updateOpponentProfileSignal->Dispatch(
            CardOf(known ? *known->publicProfile : *match->opponentPublicProfile, serverClock->currentTimestamp()));
        friendBarBusySignal->Dispatch(opponentId, false, CreateLongMatchAbortReason::Unassigned);
        // Comes before the start signal, so the AI service has been initialised by the time that
        // signal's listeners run.
        chessAiService->AiMoveRequestInit();
        startGameSignal->Dispatch();
    }
};

/// Drops the declined match from the opponent's bar.
struct UnregisterCommand : Command {
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> playerModel;
    Inject<FriendBarBusySignal> friendBarBusySignal;
    Inject<RefreshFriendsSignal> refreshFriendsSignal;
    Inject<UpdateFriendBarStatusSignal> updateFriendBarStatusSignal;
    Inject<UpdateSearchResultsSignal> updateSearchResultsSignal;

    void Execute(const std::string& /*challengeId*/) {
        if (!matchInfoModel->activeMatch) return;
        // Copied before the first dispatch, so the id stays valid even if a listener replaces the
        // active match.
        const std::string opponentId = matchInfoModel->activeMatch->opponentPublicProfile->playerId;
        // Only the id and the time are given. The other fields take their defaults, and that is
        // how the bar loses the match.
        updateFriendBarStatusSignal->Dispatch(
            {.playerId = opponentId, .lastActionTime = TimeUtil::unixTimestampMilliseconds()});
        friendBarBusySignal->Dispatch(opponentId, false, CreateLongMatchAbortReason::Unassigned);
        // Renews the list in use: the friends when the model holds no search, otherwise the search
        // results.
        if (playerModel->search.IsEmpty())
            refreshFriendsSignal->Dispatch();
        else
            updateSearchResultsSignal->Dispatch(true);
    }
};

} // namespace

void BindLongMatch(Injector& injector) {
    injector.BindCommand<TapLongMatchSignal, TapLongMatchCommand>();
    injector.BindCommand<CreateLongMatchSignal, CreateLongMatchCommand>();
    injector.BindCommand<StartLongMatchSignal, StartLongMatchCommand>();
    injector.BindCommand<UnregisterSignal, UnregisterCommand>();
}

} // namespace Quorvex
