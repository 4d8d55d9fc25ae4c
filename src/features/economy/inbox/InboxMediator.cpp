/*
 * Lists the inbox's messages and sends a tapped one either to its tournament's leaderboard or to a
 * reward dialog. The mediator redraws from the inbox model when messages are added or removed, and
 * the model stays the one source of the list. Beside it, a command answers LoadRewardsSignal: it
 * fetches or re-announces the messages, and opens the inbox if that has not changed the current
 * view. The two share the model and the signal for added messages.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/backend/IVLBackendService.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/economy/InboxSignals.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IInboxModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "core/Command.h"
#include "features/economy/inbox/InboxView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr double INBOX_FRESH_SECONDS = 60;

/// Offers the inbox's messages again, fetched anew unless that was done lately. When none of them opens a dialog,
/// the inbox itself is shown, so that the tap is answered even when nothing is pending.
struct LoadRewardsCommand : Command {
    Inject<IInboxModel> inboxModel;
    Inject<IVLBackendService> backendService;
    Inject<INavigatorModel> navigatorModel;
    Inject<InboxAddMessagesSignal> inboxAddMessagesSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;

    Routine Execute() {
        // Noted before anything is dispatched, to tell afterwards whether a message has opened a
        // view of its own.
        const NavigatorViewId tappedOn = navigatorModel->CurrentViewId();
        // Messages fetched 61 s ago are fetched again; at 60 s or less the stored ones are
        // announced without a call to the backend.
        if ((DateTime::UtcNow() - inboxModel->lastFetchedTime).TotalSeconds() > INBOX_FRESH_SECONDS) {
            co_await backendService->InBoxOpGet();
        } else {
            inboxAddMessagesSignal->Dispatch();
        }
        // Has to follow the fetch or the signal. If the view has changed, by a dialog or by the
        // player moving on during the wait, the inbox does not push in front of it.
        if (navigatorModel->CurrentViewId() == tappedOn) navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_INBOX);
    }
};

class InboxMediator : public ScreenMediator<InboxView, NavigatorViewId::INBOX_VIEW> {
public:
    void OnRegister() override {
        // The messages are shown from the model, again at each showing.
        ListenFromNow(inboxAddMessagesSignal, &InboxMediator::Refresh);
        ListenFromNow(inboxRemoveMessagesSignal, &InboxMediator::Refresh);
        // Empties the list directly, without waiting for the model.
        Listen(clearInboxSignal, [this] { view.ShowMessages({}); });
        // Each showing starts without the spinner.
        ListenFromNow(inboxFetchingMessagesSignal, [this](bool isFetching) { view.processing.SetActive(isFetching); });
        Listen(view.barClicked, &InboxMediator::OnInBoxBarClicked);
        OnTap(*this, view.backButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
    }

private:
    void OnShow() override {
        // Show precedes Refresh, which does nothing while the view is inactive.
        view.Show();
        view.processing.SetActive(false);
        Refresh();
        analyticsService->ScreenVisit(AnalyticsScreen::inbox);
        analyticsService->Event(AnalyticsEventId::inbox_visits);
    }

    void Refresh() {
        // The signals can also come while the inbox is hidden; that work is skipped, since OnShow
        // draws the list anyway.
        if (view.IsActive()) view.ShowMessages(inboxModel->items);
    }

    void OnInBoxBarClicked(const InboxMessagePtr& message) {
        // A finished tournament whose id is "unassigned" has no leaderboard to open, so its
        // message takes the same way as the other types.
        if (message->type == InboxMessageType::REWARD_TOURNAMENT_END && message->tournamentId != "unassigned") {
            OpenEndedTournament(*message);
        } else {
            // The dialog gets a new signal of its own, to which nothing here listens.
            loadRewardDlgViewSignal->Dispatch(message->id, std::make_shared<Signal<>>());
        }
    }

    /// The reward is collected from the tournament's leaderboard.
    void OpenEndedTournament(const InboxMessage& message) {
        // The tournament may be absent from the joined list. It is then rebuilt from the message
        // and marked as ended; the test keeps a second tap from adding it twice.
        if (!tournamentsModel->GetJoinedTournament(message.tournamentId)) {
            auto tournament = std::make_shared<JoinedTournamentData>();
            tournament->id = message.tournamentId;
            tournament->type = message.tournamentType;
            tournament->rank = message.rankCount;
            tournament->ended = true;
            tournamentsModel->joinedTournaments.push_back(tournament);
        }
        // The partial update goes out before the navigation and the request for the leaderboard
        // comes last, so what is already known can be used before the answer arrives.
        updateLeaderboardPartialSignal->Dispatch(message.tournamentId);
        Navigate(NavigatorEvent::SHOW_TOURNAMENT_LEADERBOARDS);
        // Passes the message's id, not the tournament's, to tie the leaderboard visit to the
        // reward being collected.
        tournamentEndRewardClickedSignal->Dispatch(message.id);
        getTournamentLeaderboardSignal->Dispatch(message.tournamentId, false);
    }

    Inject<IInboxModel> inboxModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<InboxAddMessagesSignal> inboxAddMessagesSignal;
    Inject<InboxRemoveMessagesSignal> inboxRemoveMessagesSignal;
    Inject<InboxFetchingMessagesSignal> inboxFetchingMessagesSignal;
    Inject<ClearInboxSignal> clearInboxSignal;
    Inject<LoadRewardDlgViewSignal> loadRewardDlgViewSignal;
    Inject<UpdateTournamentLeaderboardPartialSignal> updateLeaderboardPartialSignal;
    Inject<OnTournamentEndRewardViewClickedSignal> tournamentEndRewardClickedSignal;
    Inject<GetTournamentLeaderboardSignal> getTournamentLeaderboardSignal;
};

} // namespace

void BindInbox(Context& context) {
    // The command is bound to its signal apart from the view, so rewards can be loaded without the
    // inbox being open.
    context.BindCommand<LoadRewardsSignal, LoadRewardsCommand>();
    context.AddViewOnDemand<InboxView, InboxMediator>(Layer::Screens);
}

} // namespace Quorvex
