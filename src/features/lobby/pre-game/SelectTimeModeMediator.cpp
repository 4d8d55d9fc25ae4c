/*
 * Lets the player choose a time control and then starts a match against a random opponent.
 * LoadSelectTimeDlgCommand turns a bet and its mode into the dialog's data, which UpdateView
 * stores in game before it opens the power-mode offer and restores the preferred time control.
 * Start branches on that data into a win-streak game or a bet game, and both build a MatchInfoVO
 * for StartMatch. There the time control and power mode are fixed first, an ad may follow, and the
 * match is requested last.
 */
#include "contracts/ads/AdPlacements.h"
#include "contracts/backend/ConnectionSignals.h"
#include "contracts/competition/DailyEventSignals.h"
#include "contracts/economy/SpotPurchaseSignals.h"
#include "contracts/lobby/TimeSelectSignals.h"
#include "contracts/match/ActionData.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/TimeControl.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "core/Command.h"
#include "core/Promise.h"
#include "core/Random.h"
#include "features/lobby/pre-game/PreGameDialog.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

#include "contracts/navigation/OnDemand.h"
#include <algorithm>

namespace Quorvex {
namespace {

// The two kinds differ in placement, which is the key under which PowerModeOffer keeps a purchase.
// Power mode bought for a rated game is therefore not used up by a win-streak game, nor the other
// way round.
constexpr PowerModeOffer::Kind RATED_GAME{AdPlacements::Rewarded_powerplay, AnalyticsContext::power_mode,
                                          AnalyticsContext::power_mode, "power_mode"};
constexpr PowerModeOffer::Kind WIN_STREAK_GAME{AdPlacements::Rewarded_daily_challenge_power_mode,
                                               AnalyticsContext::rewarded_daily_challenge_power_mode,
                                               AnalyticsContext::rewarded_daily_challenge_power_mode, "power_mode"};
constexpr int PLAYED_ONLINE_REMINDER = 3;

struct LoadSelectTimeDlgCommand : Command {
    Inject<UpdateTimeSelectDlgSignal> updateTimeSelectDlgSignal;

    void Execute(std::int64_t bet, BetMode mode) {
        // Any mode other than these two leaves both flags false, which the dialog treats as a
        // plain bet game.
        updateTimeSelectDlgSignal->Dispatch({.bet = bet,
                                             .isWinStreakChallenge = mode == BetMode::WinStreakChallenge,
                                             .isSpeedChess = mode == BetMode::SpeedChess});
    }
};

/// The choice of time control before a game against a random opponent.
struct SelectTimeModeView : PreGameDialogView {
    void ShowTimeControl(int index) const {
        options.SetText(LabelAt(index));
        options.Set("previous", LabelAt(index - 1));
        options.Set("next", LabelAt(index + 1));
    }

    static std::string LabelAt(int index) {
        // An index outside the list gives an empty label, so ShowTimeControl can ask for both
        // neighbours without checking. At index 0, "previous" asks for -1 and comes out blank.
        return index >= 0 && index < std::ssize(TimeControl::All()) ? TimeControl::All()[index].Label() : "";
    }
};

class SelectTimeModeMediator : public PreGameDialogMediator<SelectTimeModeView, NavigatorViewId::SELECT_TIME_MODE> {
    void OnRegister() override {
        PreGameDialogMediator::OnRegister();
        OnTap(*this, view.startButton, [this] {
            // A second tap during the wait for the pre-game ad would start without the power mode taken by the first.
            if (starting) return;
            game.isWinStreakChallenge ? StartWinStreakGame() : StartBetGame();
        });
        Listen(updateTimeSelectDlgSignal, &SelectTimeModeMediator::UpdateView);
        // Each showing starts with the button at rest.
        ListenFromNow(reconnectResetStateSignal, [this] { starting = false; });
    }

    void OnShow() override {
        // A repeated show of an open dialog stops here, or it would switch the banner on again and
        // count the popup twice in analytics.
        if (view.IsOpen()) return;
        PreGameDialogMediator::OnShow();
        analyticsService->Event(AnalyticsEventId::time_control_popup_shown);
    }

    void UpdateView(const SelectTimeDlgVO& vo) {
        // The data is stored first because the choice of offer below and both start paths read it
        // from game.
        game = vo;
        view.Set("speedChess", game.isSpeedChess);
        view.Set("winStreak", game.isWinStreakChallenge);
        starting = false;
        powerModeOffer.Open(game.isWinStreakChallenge ? WIN_STREAK_GAME : RATED_GAME);
        SelectTimeControl(preferencesModel->defaultTimeControlIndex);
    }

    void Step(int direction) override { SelectTimeControl(timeControlIndex + direction); }

    void SelectTimeControl(int index) {
        // Stepping past either end stays on the last valid entry: with five controls, index 4 plus
        // 1 is clamped back to 4. The same clamp covers a stored default that no longer fits the
        // list.
        timeControlIndex = std::clamp<int>(index, 0, std::ssize(TimeControl::All()) - 1);
        view.ShowTimeControl(timeControlIndex);
    }

    void StartWinStreakGame() {
        MatchInfoVO match;
        match.isEventMatch = true;
        // StartMatch is not awaited, so the lines below do not wait for an ad to end or for the
        // match to be requested.
        StartMatch(match);
        preferencesModel->isDailyEventFirstChallengePlayed = true;
        eventsOnboardingPlayAnimSignal->Dispatch(false);
        analyticsService->Event(AnalyticsEventId::daily_challenge);
    }

    void StartBetGame() {
        // Coins equal to the bet are enough; 499 coins against a bet of 500 are not. This exit
        // comes before StartMatch, so power mode that was already paid for is not taken and stays
        // on for a later game.
        if (playerModel->coins < game.bet) {
            Navigate(NavigatorEvent::ESCAPE);
            return loadSpotCoinPurchaseSignal->Dispatch(game.bet, game.isSpeedChess);
        }
        // The lower number is kept: a stored 5 becomes 3, while a stored 1 stays 1.
        PreferReminder(PLAYED_ONLINE_REMINDER);

        const JoinedTournamentPtr joined = tournamentsModel->GetJoinedTournament();
        MatchInfoVO match;
        match.betValue = game.bet;
        match.isSpeedChess = game.isSpeedChess;
        // An empty id marks a match played outside any joined tournament.
        match.tournamentId = joined ? joined->id : "";
        StartMatch(match);

        if (preferencesModel->onboardingGamePlayed && !preferencesModel->playedGameAfterOnboarding)
            analyticsService->Event(AnalyticsEventId::onboarding_next_game_start_tapped, view.options.Text());
    }

    // The match is taken by value because the routine may be suspended during the ad, when the
    // caller's local variable is already gone; a reference would dangle.
    Routine StartMatch(MatchInfoVO match) {
        match.actionCode = ToString(TimeControl::All()[timeControlIndex].randomCode);
        // Taken before the wait, so that the match carries the power mode and time control as they
        // stood at the tap. Taking also uses the purchase up, hence the guard against a second
        // start.
        const std::optional<int> gemsPaid = powerModeOffer.Take();
        // Whether there is a value, not its size, decides power mode: a free one arrives as 0 gems
        // and still switches it on, while nullopt gives off and 0 gems.
        match.powerMode = gemsPaid.has_value();
        match.powerModeGemsPaid = gemsPaid.value_or(0);
        // The wait for the pre-game ad, if any, is the processing indicator's to show: Start keeps its word.
        starting = true;
        // The pre-game ad is skipped for a player who has watched a power-mode video, and for
        // speed chess.
        if (!powerModeOffer.rewardedVideoShown && !match.isSpeedChess)
            co_await preGameAdsService->ShowPreGameAd(match.actionCode);
        findMatchAction->Random(match);
    }

    Inject<UpdateTimeSelectDlgSignal> updateTimeSelectDlgSignal;
    Inject<ReconnectResetStateSignal> reconnectResetStateSignal;
    Inject<EventsOnboardingPlayAnimSignal> eventsOnboardingPlayAnimSignal;
    Inject<LoadSpotCoinPurchaseSignal> loadSpotCoinPurchaseSignal;
    Inject<FindMatchAction> findMatchAction;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ITournamentsModel> tournamentsModel;

    SelectTimeDlgVO game;
    int timeControlIndex = 0;
    bool starting = false;
};

} // namespace

void BindSelectTimeMode(Context& context) {
    context.BindCommand<LoadTimeSelectDlgSignal, LoadSelectTimeDlgCommand>();
    // The dialog is made on demand, woken by the same signal that LoadSelectTimeDlgCommand
    // dispatches and UpdateView handles.
    context.AddViewOnDemand<SelectTimeModeView, SelectTimeModeMediator>(Layer::Dialogs,
                                                                        {&Context::WakeOn<UpdateTimeSelectDlgSignal>});
}

} // namespace Quorvex
