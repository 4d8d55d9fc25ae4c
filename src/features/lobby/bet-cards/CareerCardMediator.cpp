/*
 * Proposes a bet for the career card and lets the player change it. The load command turns the
 * balance and today's games into step indices and sends them to the mediator, which adopts them
 * only if the balance has changed since the last load. The mediator then moves its index on the
 * plus and minus taps and hands the chosen bet to the shared BetCard on Play. The command needs
 * both the betting steps and the fractions; without them it leaves the card alone and goes
 * straight on to the speed-chess card.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/lobby/LobbyCardSignals.h"
#include "contracts/lobby/TimeSelectSignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "core/Command.h"
#include "core/Promise.h"
#include "features/lobby/bet-cards/BetCard.h"
#include "features/lobby/bet-cards/Betting.h"
#include "platform/Strings.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "widgets/Controls.h"
#include "widgets/OnTap.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Quorvex {
namespace {

constexpr float LIMIT_REACHED_ALPHA = 141 / 255.f;

/// Remembers the balance that the card was last loaded with.
struct CoinsStock {
    // Loads with 500, 500 and 300 coins in turn count as changed, unchanged and changed.
    std::int64_t playerCoins = 0;

    /// An empty purse always counts as changed.
    bool Changed(std::int64_t coins) { return std::exchange(playerCoins, coins) != coins || coins == 0; }
};

/// Which fraction of the balance is proposed as the bet: it grows with the games played today.
int BetFractionIndex(const IPreferencesModel& preferences, const ISettingsModel& settings) {
    // The last fraction serves all further games: with four of them, 2 games give index 2 and 9
    // games give index 3. An empty list would give -1, so callers need at least one entry.
    const int last = static_cast<int>(settings.defaultBetIncrementByGamesPlayed.size()) - 1;
    return std::min(preferences.gamesPlayedPerDay, last);
}

/// Proposes the career card's bet, and then loads the speed-chess card.
class LoadCareerCardCommand : public Command {
public:
    void Execute() {
        const auto& steps = settingsModel->bettingIncrements;
        if (!steps.empty() && !settingsModel->defaultBetIncrementByGamesPlayed.empty()) {
            // Changed also stores the new balance, so it may be called just once for each load; a
            // second call would report no change.
            const CareerCardVO card{.betIndex = BetIndexAt(BetFractionIndex(*preferencesModel, *settingsModel)),
                                    .minimumBetIndex = BetIndexAt(0),
                                    .coinsStockChanged = coinsStock->Changed(playerModel->coins)};
            updateCareerCardSignal->Dispatch(card);
            // The default bet follows the proposal on every load, even when the card keeps the
            // player's own choice.
            playerModel->defaultBet = steps[card.betIndex];
        }
        loadSpeedChessCardSignal->Dispatch();
    }

private:
    int BetIndexAt(int fractionIndex) const {
        const float fraction = settingsModel->defaultBetIncrementByGamesPlayed.at(fractionIndex);
        // A fraction of 0.25 with 2000 coins asks for the step nearest to 500.
        return GetBetIndex(settingsModel->bettingIncrements, fraction * static_cast<float>(playerModel->coins));
    }

    Inject<UpdateCareerCardSignal> updateCareerCardSignal;
    Inject<LoadSpeedChessCardSignal> loadSpeedChessCardSignal;
    Inject<CoinsStock> coinsStock;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
};

/// Rated play for a bet that the player sets.
struct CareerCardView : BetCardView {
    Button bettingPlus{this, "plusButton"};
    Button bettingMinus{this, "minusButton"};
    Tooltip lowBetTooltip{this, "lowBetTooltip"};
    Tooltip maxBetTooltip{this, "maxBetTooltip"};
};

/// The player's own choice of bet lasts until the balance changes.
class CareerCardMediator : public Mediator<CareerCardView> {
    void OnRegister() override {
        Listen(updateCareerCardSignal, &CareerCardMediator::UpdateView);
        // At a limit the tap explains itself with a tooltip and leaves the index where it is;
        // minus does the same.
        OnTap(*this, view.bettingPlus, [this] { IsMaxBet() ? view.maxBetTooltip.Show() : StepBet(1); });
        OnTap(*this, view.bettingMinus, [this] { IsMinimumBet() ? view.lowBetTooltip.Show() : StepBet(-1); });
        OnTap(*this, view.playButton, &CareerCardMediator::OnPlay);
    }

    void UpdateView(const CareerCardVO& card) {
        betCard.ShowLeague();
        // With an unchanged balance the indices stay, so a return to the lobby does not undo the
        // player's choice. The league and the bet are still drawn again.
        if (card.coinsStockChanged) {
            bettingIndex = card.betIndex;
            minimumBettingIndex = card.minimumBetIndex;
            defaultBetIndexUsed = true;
        }
        SetupBetting();
        ExplainLowestBet();
    }

    /// The smallest bet follows the balance, down to the first step: below that, it is more than the usual share.
    void ExplainLowestBet() const {
        // With a share of 0.25 and a first step of 100, 200 coins come to 50, below the step, so
        // the text speaks of the lowest bet. With 1000 coins the text names the share, as 25
        // percent.
        const float share = settingsModel->defaultBetIncrementByGamesPlayed.at(0);
        if (share * static_cast<float>(playerModel->coins) < static_cast<float>(settingsModel->bettingIncrements.at(0)))
            return view.lowBetTooltip.SetText(Tr("LobbyTable", "lobbyCareerLowestBetTooltip"));
        view.lowBetTooltip.SetText(Tr("DynamicTable", "lobbyCareerMinBetTooltip", static_cast<int>(share * 100)));
    }

    int LastIndex() const { return static_cast<int>(settingsModel->bettingIncrements.size()) - 1; }
    bool IsMaxBet() const { return bettingIndex >= LastIndex(); }
    bool IsMinimumBet() const { return bettingIndex <= minimumBettingIndex; }
    std::int64_t Bet() const { return settingsModel->bettingIncrements.at(bettingIndex); }

    void StepBet(int step) {
        // From here on the bet counts as the player's own, even after stepping back to the
        // proposed one, until a card with a changed balance arrives.
        defaultBetIndexUsed = false;
        bettingIndex += step;
        view.lowBetTooltip.Hide();
        view.maxBetTooltip.Hide();
        SetupBetting();
    }

    void SetupBetting() {
        // The step count can shrink between loads, so the index is fitted to the list before Bet
        // reads it with at(), which throws outside the range. The clamp itself needs a list that
        // is not empty.
        bettingIndex = std::clamp(bettingIndex, 0, LastIndex());
        view.bettingPlus.SetAlpha(IsMaxBet() ? LIMIT_REACHED_ALPHA : 1);
        // Like "+" at the highest bet, "-" at the lowest stays tappable, and says why the bet goes no lower.
        view.bettingMinus.SetAlpha(IsMinimumBet() ? LIMIT_REACHED_ALPHA : 1);
        // The cast drops the fraction of a coin: a bet of 25 at a multiplier of 1.5 shows a reward
        // of 37.
        view.ShowBet(Bet(),
                     static_cast<std::int64_t>(settingsModel->matchCoinsMultiplayer * static_cast<float>(Bet())));
    }

    void OnPlay() {
        betCard.Play(Bet());
        // The reported number counts from 1, so the third fraction with an untouched proposal
        // gives "default_3_used".
        const int fractionNumber = BetFractionIndex(*preferencesModel, *settingsModel) + 1;
        analyticsService->Event(
            AnalyticsEventId::bet_increment_default, AnalyticsParameter::context,
            fmt::format("default_{}_{}", fractionNumber, defaultBetIndexUsed ? "used" : "not_used"));
    }

    Inject<UpdateCareerCardSignal> updateCareerCardSignal;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<ISettingsModel> settingsModel;
    Inject<IAnalyticsService> analyticsService;

    BetCard betCard{view, BetMode::Regular};
    int bettingIndex = 0;
    // Set along with the proposal from the fraction for no games played, the floor at which minus
    // stops.
    int minimumBettingIndex = 0;
    bool defaultBetIndexUsed = true;
};

} // namespace

void BindCareerCard(Context& context) {
    // The remembered balance must last from one load to the next, so it is bound apart from the
    // command.
    context.Bind<CoinsStock>();
    context.BindCommand<LoadCareerCardSignal, LoadCareerCardCommand>();
    context.AddView<CareerCardView, CareerCardMediator>("careerCardPlace");
}

} // namespace Quorvex
