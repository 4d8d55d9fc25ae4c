/*
 * Fills the lobby's profile bar and keeps its two countdowns, for the championship and for the
 * daily event, running. Profile updates and successful sign-ins share OnUpdateProfile, which also
 * restarts the championship countdown. Daily event states go through OnDailyEventState, which
 * stores eventsUnlocked for both the tap handler and the timer. Each countdown writes its label
 * once at the start and then hands its tick to the scheduler, provided the bar is shown. Closing
 * the lobby unsubscribes the mediator, and a reset of the models stops the event's tick.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/ModelSignals.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/models/ProfileVO.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ProfileSignals.h"
#include "contracts/social/SignInSignals.h"
#include "core/Promise.h"
#include "features/lobby/LobbyRecords.h"
#include "features/lobby/profile-bar/DailyEventButton.h"
#include "platform/Application.h"
#include "platform/Strings.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/View.h"
#include "utils/FormatUtil.h"
#include "utils/ISchedulerService.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/Controls.h"
#include "widgets/OnTap.h"
#include "widgets/Sprites.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Quorvex {
namespace {

constexpr char TIMER_ICON[] = "<alpha=#FF><sprite=3>";
constexpr float GLOW_FADE_SECONDS = 0.5f;
constexpr double TIP_SECONDS = 4;

std::string ToLower(std::string text) {
    // The letter is taken as unsigned char because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

/// The player's name and standing, with the countdowns of the championship and of the daily event.
struct LobbyProfileBarView : View {
    void ShowRating(int eloScore) const { rating.SetText(FormatUtil::WithThousandsSeparators(eloScore)); }
    void ShowTrophies(int count) const { trophies.SetText(std::to_string(count)); }

    // It makes way for the row at once: a light pill fading over the dark card reads as a grey one.
    Routine ShowLeaderboardTooltip() {
        leaderboardTooltip.Show();
        // The wait is not cancelled when a tap or the lobby's closing hides the tip early; the
        // Hide below then simply comes again.
        co_await Seconds(TIP_SECONDS);
        leaderboardTooltip.Hide();
    }

    void PlayWinnerGlow() const {
        // The ring starts to appear at 0.25 seconds and the particles at 0.75; both start to fade
        // at 3.25 and are gone by 3.75, when the callback deactivates them. Ending the old tweens
        // first lets a second award restart the glow, without the earlier callback switching it
        // off halfway.
        for (const auto& [glow, appearsAt] : {std::pair(winnerRingGlow, 0.25f), std::pair(winnerParticles, 0.75f)}) {
            glow.KillTweens();
            glow.SetAlpha(0);
            glow.SetActive(true);
            glow.Tween()
                .Sequence()
                .Insert(appearsAt, glow.Tween().Fade(1, GLOW_FADE_SECONDS))
                .Insert(3.25f, glow.Tween().Fade(0, GLOW_FADE_SECONDS))
                .AppendCallback([node = glow] { node.SetActive(false); });
        }
    }

    Label playerName{this, "playerName"};
    Image flag{this, "flag"};
    Label leagueTitle{this, "leagueTitle"};
    Label rating{this, "rating"};
    Label trophies{this, "trophies"};
    Button leaderboardButton{this, "leaderboardButton"};
    Label leaderboardTimer{this, "leaderboardButton/timer"};
    Tooltip leaderboardTooltip{this, "leaderboardTooltip"};
    DailyEventButton dailyEvent{this, "dailyEventButton"};
    Tooltip lockedTooltip{this, "lockedTooltip"};
    Node winnerRingGlow{this, "winnerRingGlow"};
    Node winnerParticles{this, "winnerParticles"};
};

class LobbyProfileBarMediator : public Mediator<LobbyProfileBarView> {
    using Self = LobbyProfileBarMediator;

    void OnRegister() override {
        OnTap(*this, view.leaderboardButton, &Self::OpenLeaderboard);
        OnTap(*this, view.dailyEvent.button, &Self::OpenDailyEvent);

        Listen(updateProfileSignal, &Self::OnUpdateProfile);
        Listen(updateTrophiesSignal, [this](int count) { view.ShowTrophies(count); });
        Listen(updateEloScoresSignal, [this](const EloVO& scores) { view.ShowRating(scores.playerEloScore); });
        Listen(authFacebookResultSignal, &Self::OnSignIn);
        Listen(authAppleResultSignal, &Self::OnSignIn);
        Listen(lobbyClosedSignal, &Self::OnLobbyClosed);
        Listen(startChampionshipTimerSignal, &Self::StartChampionshipTimer);
        // The event's countdown follows the bar's visibility: StartEventTimer subscribes when the
        // bar appears and unsubscribes when it is hidden.
        Listen(view.shownChanged, &Self::StartEventTimer);
        Listen(lobbySequenceEndedSignal, &Self::OfferLeaderboardTooltip);

        Listen(updateDailyEventStateSignal, &Self::OnDailyEventState);
        Listen(dailyEventFinishedSignal, [this] { view.dailyEvent.ShowFinished(); });
        Listen(eventsOnboardingPlayAnimSignal, [this](bool play) { view.dailyEvent.PlayLights(play); });
        Listen(eventsWinnerGlowAwardedSignal, [this] { view.PlayWinnerGlow(); });
        // Emptied models would count the event down to nothing; the lobby's next load starts the timer again.
        Listen(modelsResetSignal, [this] { schedulerService->UnSubscribe(*this, &Self::TickDailyEvent); });
    }

    void OnUpdateProfile(const ProfileVO& profile) {
        view.playerName.SetText(profile.playerName);
        Application::NameWindow(profile.playerName);
        view.ShowRating(profile.eloScore);
        view.ShowTrophies(profile.trophies2);
        // Without a country the flag stays as it was, and the league title below does the same
        // when no league is found. The league comes from the player model, not from the profile
        // passed in.
        if (!profile.countryId.empty()) view.flag.SetPicture(Sprites::Flag(profile.countryId));
        if (const LeagueAsset* league = tournamentsModel->GetLeagueSprites(std::to_string(playerModel->league)))
            view.leagueTitle.SetText(league->typeName);
        StartChampionshipTimer();
    }

    void OnSignIn(const AuthSignInWIthAppleResultVO& result) {
        // The record of a failed sign-in is empty.
        if (!result.isSuccessful) return;
        // These four fields are the ones that OnUpdateProfile reads, so a sign-in can take the
        // same path as an ordinary profile update.
        ProfileVO profile;
        profile.playerName = result.name;
        profile.eloScore = result.rating;
        profile.trophies2 = result.trophies2;
        profile.countryId = result.countryId;
        OnUpdateProfile(profile);
        // The event's state is built afresh from the models, since the sign-in result is not used
        // for it.
        OnDailyEventState(MakeDailyEventLobbyVO(*playerModel, *settingsModel));
    }

    void OnLobbyClosed() {
        view.leaderboardTooltip.Hide();
        // No tick is named here, unlike the calls that pass TickDailyEvent to stop that one alone.
        schedulerService->UnSubscribe(*this);
    }

    void OpenLeaderboard() {
        view.leaderboardTooltip.Hide();
        // The leaderboard is requested before its view is opened. A player without a joined
        // tournament still gets the view, but no request is made.
        if (const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament())
            fetchLeaderboardSignal->Dispatch(joined->id, false);
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_LEADERBOARD_VIEW);
    }

    void StartChampionshipTimer() {
        // A hidden bar starts no countdown; a later profile update or timer signal has to call
        // this again once it is shown.
        if (!view.IsShown()) return;
        const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament();
        // An end time of 0 stands for no joined tournament and makes the time left in
        // TickChampionship negative.
        endTimeUTCSeconds = joined ? joined->endTimeUTCSeconds : 0;
        if (joined)
            view.leaderboardTooltip.SetText(Tr("DynamicTable", "lobbyChampionshipTooltip",
                                               ServerText(joined->shortCode + "InSentence", ToLower(joined->name))));
        // Run once by hand so that the label is right before the scheduler's first tick. It needs
        // endTimeUTCSeconds, which is set above.
        TickChampionship();
        schedulerService->Subscribe(*this, &Self::TickChampionship);
    }

    void TickChampionship() {
        // The end is in seconds and the server clock in milliseconds. With an end of 1000 and a
        // clock of 940500, the division gives 940, so 60 seconds are left and 60000 milliseconds
        // go to the formatter.
        const std::int64_t secondsLeft = endTimeUTCSeconds - serverClock->currentTimestamp() / 1000;
        view.leaderboardTimer.SetText(TimeUtil::Beside(TIMER_ICON, TimeUtil::FormatCountdown(secondsLeft * 1000)));
    }

    void OfferLeaderboardTooltip() {
        if (preferencesModel->isLobbyLoadedFirstTime || preferencesModel->isLeaderboardTooltipShown) return;
        // Checked before the flag is set, so that a hidden bar does not use up the tooltip's one
        // showing.
        if (!view.IsShown()) return;
        preferencesModel->isLeaderboardTooltipShown = true;
        view.ShowLeaderboardTooltip();
        analyticsService->Event(AnalyticsEventId::lobby_visit);
    }

    void OpenDailyEvent() {
        view.leaderboardTooltip.Hide();
        // The flag is false until the first event state arrives, so a tap before that shows the
        // locked tooltip.
        if (eventsUnlocked)
            loadDailyEventDlgSignal->Dispatch(true);
        else
            view.lockedTooltip.Show();
    }

    void OnDailyEventState(const DailyEventLobbyVO& event) {
        eventsUnlocked = event.unlocked;
        view.dailyEvent.ShowState(event);
        view.lockedTooltip.SetText(Tr("DynamicTable", "lobbyEventsBtnTooltip", event.unlocksAt,
                                      event.currentUnlockingProgress, event.unlocksAt));
        // Comes last because it depends on eventsUnlocked, and because ShowState may have written
        // the games played into the timer label. The countdown replaces that text when the event
        // is unlocked; when it is locked, the text stays.
        StartEventTimer();
    }

    void StartEventTimer() {
        if (eventsUnlocked && view.IsShown()) {
            // Written at once, so that the label does not wait for the first tick.
            ShowEventTimeLeft();
            schedulerService->Subscribe(*this, &Self::TickDailyEvent);
        } else {
            schedulerService->UnSubscribe(*this, &Self::TickDailyEvent);
        }
    }

    void TickDailyEvent() {
        ShowEventTimeLeft();
        // Compares this tick with the one before, so the load is dispatched once, when the time
        // runs out: results of false, true, true dispatch on the second tick alone. When a new
        // expiry makes the result false again, the next event can trigger it anew. An event
        // already expired at the very first tick counts as just ended.
        const bool wasOver = std::exchange(eventsTimeOver, playerModel->IsDailyEventExpired());
        if (eventsTimeOver && !wasOver) loadDailyEventDlgSignal->Dispatch(false);
    }

    void ShowEventTimeLeft() {
        // Both values are in milliseconds. The difference turns negative once the expiry has
        // passed, and is handed to the formatter as it is.
        const std::int64_t left = playerModel->dailyEventExpiryTimestamp - serverClock->currentTimestamp();
        const TimeSpan shown = TimeSpan::FromMilliseconds(static_cast<double>(left));
        view.dailyEvent.timer.SetText(TimeUtil::Beside(TIMER_ICON, TimeUtil::FormatTimeLeft(shown)));
    }

    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<UpdateTrophiesSignal> updateTrophiesSignal;
    Inject<UpdateEloScoresSignal> updateEloScoresSignal;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
    Inject<AuthSignInWithAppleResultSignal> authAppleResultSignal;
    Inject<LobbyClosedSignal> lobbyClosedSignal;
    Inject<StartLobbyChampionshipTimerSignal> startChampionshipTimerSignal;
    Inject<LobbySequenceEndedSignal> lobbySequenceEndedSignal;
    Inject<UpdateDailyEventLobbyStateSignal> updateDailyEventStateSignal;
    Inject<DailyEventFinishedSignal> dailyEventFinishedSignal;
    Inject<EventsOnboardingPlayAnimSignal> eventsOnboardingPlayAnimSignal;
    Inject<EventsWinnerGlowAwardedSignal> eventsWinnerGlowAwardedSignal;
    Inject<ModelsResetSignal> modelsResetSignal;
    Inject<GetTournamentLeaderboardSignal> fetchLeaderboardSignal;
    Inject<LoadDailyEventDlgSignal> loadDailyEventDlgSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;

    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<ISchedulerService> schedulerService;
    Inject<IServerClock> serverClock;
    Inject<IAnalyticsService> analyticsService;

    std::int64_t endTimeUTCSeconds = 0;
    bool eventsUnlocked = false;
    bool eventsTimeOver = false;
};

} // namespace

void BindLobbyProfileBar(Context& context) {
    context.AddView<LobbyProfileBarView, LobbyProfileBarMediator>("lobbyHeader");
}

} // namespace Quorvex
