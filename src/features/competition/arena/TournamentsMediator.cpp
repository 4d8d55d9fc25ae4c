#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/competition/LeagueSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/INotificationsModel.h"
#include "features/competition/arena/TournamentsView.h"
#include "platform/scene/Pointer.h"
#include "utils/IServerClock.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

constexpr std::int64_t EARLY_REMINDER_MS = 600'000;
/// After each showing of the lobby, when the arena's layout is begun if it is not made yet: after those of the screens
/// that are made ahead.
constexpr int BEGUN_AFTER_LOBBY_MS = 900;

std::string ReminderTag(const LiveTournamentData& tournament) {
    return tournament.type + "_upcoming";
}

class TournamentsMediator : public ScreenMediator<TournamentsView, NavigatorViewId::ARENA_VIEW> {
    void OnRegister() override {
        // Hidden, it has nothing to refresh: it reads the tournaments from their model whenever it shows.
        ListenFromNow(updateTournamentsViewSignal, [this] {
            if (!view.IsShown()) return;
            pendingUpdate.Stop();
            pendingUpdate = UpdateWhenLifted();
        });
    }

    void OnShow() override {
        pendingUpdate.Stop();
        view.Show();
        UpdateView();
        analyticsService->ScreenVisit(AnalyticsScreen::arena);
    }

    /// The rows are made anew, and a button that went between a press and its release would lose the tap: a tournament
    /// that opens or closes while a finger is down waits until it has lifted and the tap has been taken.
    Routine UpdateWhenLifted() {
        if (Pointer::Get().isDown) co_await Until([] { return !Pointer::Get().isDown; });
        if (view.IsShown()) UpdateView();
    }

    void UpdateView() {
        view.Clear();
        for (const JoinedTournamentPtr& joined : tournamentsModel->joinedTournaments) {
            if (!joined->ended) AddJoined(*joined);
        }
        for (const LiveTournamentPtr& open : tournamentsModel->openTournaments) {
            if (!IsJoined(*open)) AddOpen(*open);
        }
        view.PlaceUpcomingHeader(!tournamentsModel->upcomingTournaments.empty());
        for (const LiveTournamentPtr& upcoming : tournamentsModel->upcomingTournaments)
            AddUpcoming(upcoming);
        updateStripSignal->Dispatch({std::to_string(playerModel->league), playerModel->trophies});
    }

    /// After a sign-in the model lists every running tournament as open, also one that the player is in.
    bool IsJoined(const LiveTournamentData& open) const {
        return std::ranges::any_of(tournamentsModel->joinedTournaments, [&](const JoinedTournamentPtr& joined) {
            return joined->shortCode == open.shortCode && joined->endTimeUTCSeconds == open.endTimeUTCSeconds;
        });
    }

    TournamentLiveItem& AddLiveItem(const std::string& shortCode) {
        TournamentLiveItem& item = view.liveItems.Add();
        item.SetName(shortCode);
        OnTap(view.liveItems, item.prizeButton, [this, &item] {
            Navigate(NavigatorEvent::SHOW_CHEST_INFO_DLG);
            updateChestInfoSignal->Dispatch(item.grandPrize);
        });
        return item;
    }

    void AddJoined(const JoinedTournamentData& tournament) {
        TournamentLiveItem& item = AddLiveItem(tournament.shortCode);
        item.UpdateItem(tournament, false);
        OnTap(view.liveItems, item.openButton, [this, id = tournament.id] {
            OpenLeaderboard(id);
            getLeaderboardSignal->Dispatch(id, false);
        });
    }

    void AddOpen(const LiveTournamentData& tournament) {
        TournamentLiveItem& item = AddLiveItem(tournament.shortCode);
        item.UpdateItem(tournament);
        OnTap(view.liveItems, item.openButton, [this, shortCode = tournament.shortCode] {
            OpenLeaderboard(shortCode);
            fetchRewardsSignal->Dispatch(shortCode);
        });
    }

    void AddUpcoming(const LiveTournamentPtr& tournament) {
        TournamentUpcomingItem& item = view.upcomingItems.Add();
        item.SetName(tournament->shortCode);
        item.UpdateItem(*tournament, notificationsModel->IsNotificationRegistered(ReminderTag(*tournament)));
        OnTap(view.upcomingItems, item.notifyButton, [this, &item, tournament] {
            RegisterReminders(*tournament);
            item.ConfirmNotification();
        });
    }

    void OpenLeaderboard(const std::string& idOrShortCode) {
        updateLeaderboardPartialSignal->Dispatch(idOrShortCode);
        Navigate(NavigatorEvent::SHOW_TOURNAMENT_LEADERBOARDS);
    }

    void RegisterReminders(const LiveTournamentData& tournament) {
        const std::string tag = ReminderTag(tournament);
        if (notificationsModel->IsNotificationRegistered(tag)) return;
        analyticsService->Event(AnalyticsEventId::tap_notification);

        const auto remind = [&](std::int64_t time, const char* bodyKey) {
            notificationsModel->RegisterNotification({.title = ServerText(tournament.shortCode, tournament.name),
                                                      .body = Tr("TournamentsTable", bodyKey),
                                                      .timestamp = time,
                                                      .sender = tag});
        };
        const std::int64_t start = tournament.currentStartTimeUTCSeconds * 1000;
        if (start - serverClock->currentTimestamp() > EARLY_REMINDER_MS)
            remind(start - EARLY_REMINDER_MS, "reminderStartsSoon");
        remind(start, "reminderStarted");
    }

    Inject<IAnalyticsService> analyticsService;
    Inject<INotificationsModel> notificationsModel;
    Inject<IPlayerModel> playerModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<IServerClock> serverClock;
    Inject<UpdateTournamentsViewSignal> updateTournamentsViewSignal;
    Inject<UpdateLeagueProfileStripSignal> updateStripSignal;
    Inject<UpdateTournamentLeaderboardPartialSignal> updateLeaderboardPartialSignal;
    Inject<GetTournamentLeaderboardSignal> getLeaderboardSignal;
    Inject<FetchLiveTournamentRewardsSignal> fetchRewardsSignal;
    Inject<UpdateChestInfoDlgViewSignal> updateChestInfoSignal;
    Routine pendingUpdate;
};

} // namespace

void BindArena(Context& context) {
    // Not at the start: it is made at its first showing, its layout begun while the lobby idles.
    context.AddViewOnDemand<TournamentsView, TournamentsMediator>(Layer::Screens);
    context.PrepareAt<TournamentsView>({&AWhileAfterShown<NavigatorViewId::LOBBY, BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
