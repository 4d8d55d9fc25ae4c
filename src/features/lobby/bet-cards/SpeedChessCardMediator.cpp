/*
 * Shows the bet for speed chess, which climbs down a ladder of steps as time passes or after a
 * rewarded ad. The mediator sends the load signal; the command ages the stored level and start
 * time, saves them and answers with a step and the minutes left, from which the mediator redraws
 * the card. When the countdown runs out or a reward arrives, the same load signal goes out again,
 * so each change passes through the stored preferences. The listener must be in place before the
 * first load is sent.
 */
#include "contracts/ads/AdPlacements.h"
#include "contracts/ads/AdSignals.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/TimeSelectSignals.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/navigation/OnDemand.h"
#include "core/Command.h"
#include "core/Promise.h"
#include "features/lobby/bet-cards/BetCard.h"
#include "features/lobby/bet-cards/Betting.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "utils/IServerClock.h"
#include "utils/TimeUtil.h"
#include "widgets/Controls.h"
#include "widgets/OnTap.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvex {
namespace {

// Preparing is timed for 100 ms after the lobby shows and making for 200 ms, so the second figure
// has to stay above the first for the preparation to be of use.
constexpr int SPEED_CARD_BEGUN_AFTER_LOBBY_MS = 100;
constexpr int SPEED_CARD_MADE_AFTER_LOBBY_MS = 200;

constexpr auto RESET_PLACEMENT = AdPlacements::Rewarded_reset_bet;

/// Lets the ladder of bets fall back for the time that has passed, and sends the card its step.
class LoadBlitzCardCommand : public Command {
public:
    void Execute() {
        const int stepCount = static_cast<int>(settingsModel->blitzBettingIncrements.size());
        // With no steps the clamp below would get an upper bound of -1, under its lower bound of
        // 0, which std::clamp does not allow. The stored level and start time stay as they are and
        // the card gets no update.
        if (stepCount == 0) return;

        const std::int64_t now = serverClock->currentTimestamp();
        const int coolDownHours = settingsModel->speedChessCoolDownHours;
        BlitzLadder ladder{preferencesModel->blitzCurrentLevel, preferencesModel->blitzStartTime};
        ladder.FallBack(now, coolDownHours);
        // Both values are written back together, since the level only has meaning with the time
        // from which it cools down. The level is saved unclamped; only the index sent to the card
        // is limited. With 5 steps and a stored level of 7, the card gets index 4.
        preferencesModel->blitzCurrentLevel = ladder.level;
        preferencesModel->blitzStartTime = ladder.startTime;

        // The stored level may come from a longer ladder than today's.
        updateSpeedChessCardSignal->Dispatch({.betIndex = std::clamp(ladder.level, 0, stepCount - 1),
                                              .remainingTime = ladder.MinutesLeft(now, coolDownHours)});
    }

private:
    Inject<UpdateSpeedChessCardSignal> updateSpeedChessCardSignal;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IServerClock> serverClock;
};

/// Rated play with a time increment, for a bet that the ladder sets.
struct SpeedChessCardView : BetCardView {
    void ShowTimeIncrement(int seconds) const { Set("subtitle", Tr("DynamicTable", "lobbyBlitzIncrement", seconds)); }
    void ShowCountdown(std::int64_t seconds) const {
        remainingTime.SetText(Tr("DynamicTable", "lobbyBlitzUntilReset",
                                 TimeUtil::FormatTimeLeft(TimeSpan::FromSeconds(static_cast<double>(seconds)))));
    }

    Label remainingTime{this, "remainingTime"};
    Button resetBetNowButton{this, "resetBetNowButton"};
    Tooltip noVideoTooltip{this, "noVideoTooltip"};
};

class SpeedChessCardMediator : public Mediator<SpeedChessCardView> {
    void OnRegister() override {
        // Made after the lobby shows, it asks for its ladder again.
        ListenFromNow(updateSpeedChessCardSignal, &SpeedChessCardMediator::UpdateView);
        // Sent after the listener above is set, so that an answer given during the dispatch is not
        // missed.
        loadSpeedChessCardSignal->Dispatch();
        Listen(rewardedVideoResultSignal, &SpeedChessCardMediator::OnRewardClaimed);
        OnTap(*this, view.playButton, [this] { betCard.Play(bet); });
        OnTap(*this, view.resetBetNowButton, [this] {
            showRewardedAdSignal->Dispatch(RESET_PLACEMENT);
            settingsModel->blitzAdEventTriggered = true;
        });
    }

    void UpdateView(const SpeedChessCardVO& card) {
        // The index is clamped by the command against this same list; at() would throw if the list
        // had become shorter in between.
        bet = settingsModel->blitzBettingIncrements.at(card.betIndex);
        betCard.ShowLeague();
        view.ShowBet(bet, bet);
        view.ShowTimeIncrement(settingsModel->speedChessTimeIncrement);
        // On the lowest step there is nothing to reset, so the button is offered from index 1
        // upwards.
        view.resetBetNowButton.SetActive(card.betIndex > 0);

        betIndex = card.betIndex;
        // The signal carries minutes while the card counts in seconds: 3 minutes become 180, and
        // the first tick shows 179.
        secondsUntilReset = card.remainingTime * std::int64_t{60};
        view.ShowCountdown(secondsUntilReset);
        EverySecond(&SpeedChessCardMediator::CountDown);
    }

    void CountDown() {
        // The tick that reaches zero shows nothing itself. It asks for the ladder again, and the
        // answer sets a new step and a new countdown.
        if (--secondsUntilReset > 0)
            view.ShowCountdown(secondsUntilReset);
        else
            loadSpeedChessCardSignal->Dispatch();
    }

    void OnRewardClaimed(AdsResult result, AdPlacements placement) {
        // The result signal also carries other placements, and a card out of sight must not take a
        // step down.
        if (placement != RESET_PLACEMENT || !view.IsShown()) return;
        if (result == AdsResult::NOT_AVAILABLE) return view.noVideoTooltip.Show();
        // A skipped video earns the reward just as a finished one does; other results leave the
        // ladder untouched.
        if (result != AdsResult::FINISHED && result != AdsResult::SKIPPED) return;
        // Counts from the step on show, not from the stored level: with index 4 shown for a stored
        // 7, the new level is 3. The floor of 0 keeps the lowest step where it is.
        preferencesModel->blitzCurrentLevel = std::max(0, betIndex - 1);
        preferencesModel->blitzStartTime = 0;
        loadSpeedChessCardSignal->Dispatch();
    }

    Inject<UpdateSpeedChessCardSignal> updateSpeedChessCardSignal;
    Inject<LoadSpeedChessCardSignal> loadSpeedChessCardSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;

    BetCard betCard{view, BetMode::SpeedChess};
    int betIndex = 0;
    std::int64_t bet = 0;
    std::int64_t secondsUntilReset = 0;
};

} // namespace

void BindSpeedChessCard(Context& context) {
    context.BindCommand<LoadSpeedChessCardSignal, LoadBlitzCardCommand>();
    // Beside the card in the middle at a start, where only its edge shows, which its place draws until it comes: it is
    // made while the lobby idles, before a swipe can bring it in.
    context.AddViewOnDemand<SpeedChessCardView, SpeedChessCardMediator>(
        "speedChessCardPlace", {&AWhileAndFramesAfterShown<NavigatorViewId::LOBBY, SPEED_CARD_MADE_AFTER_LOBBY_MS>});
    context.PrepareAt<SpeedChessCardView>({&AWhileAfterShown<NavigatorViewId::LOBBY, SPEED_CARD_BEGUN_AFTER_LOBBY_MS>});
}

} // namespace Quorvex
