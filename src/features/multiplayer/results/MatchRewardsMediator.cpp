/*
 * Drives the rewards dialog from the arrival of the results to the next step after the game.
 * OnResults collects what the view needs from the models, and OnShow resets the view, shows it and
 * starts the timeline as a coroutine. The dialog is left either when the timeline ends or when the
 * player taps, and both ways go through Leave. In onboarding the timeline does not leave by itself
 * but ends by asking for a tap.
 */
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/chess/ChessTypes.h"
#include "contracts/match/ActionData.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/models/ILeaguesModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/models/ITournamentsModel.h"
#include "contracts/models/LeagueAsset.h"
#include "contracts/navigation/OnDemand.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/results/AfterTheGame.h"
#include "features/multiplayer/results/EndDialogMediator.h"
#include "features/multiplayer/results/MatchRewardsView.h"
#include "features/multiplayer/results/Outcome.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

/// Plays a rated game's rewards, and leads on (`AfterTheGame`).
class MatchRewardsMediator : public EndDialogMediator<MatchRewardsView, NavigatorViewId::MULTIPLAYER_REWARDS_DLG> {
    void AddListeners() override {
        OnTap(*this, view.tapToContinueButton, [this] {
            // Outside onboarding the tap can come while the amounts still count up. The timeline
            // is stopped first, or it would run on and call Leave a second time. In onboarding the
            // button appears as the timeline's last act, so there is nothing left to stop.
            if (!rewards.isOnboarding) {
                playing.Stop();
                return Leave();
            }
            analyticsService->Event(AnalyticsEventId::onboarding_result_continue_tapped);
            Leave();
        });
    }

    void OnResults(bool) override {
        // Needs an active match, which is read without a check. The bank counts as maxed out just
        // when this game paid nothing into it: with a full bank and a reward of 4 the flag stays
        // false, and the view still counts up the 4.
        rewards = {
            .isOnboarding = findMatchAction->actionData.action == ToString(ActionCode::RandomBot),
            .isEventMatch = matchInfoModel->activeMatch->isEventMatch,
            .isPiggyBankUnlocked = player->IsPiggyBankUnlocked(),
            .isPiggyBankMaxedOut = player->IsPiggyBankMaxedOut() && results.piggyBankReward == 0,
            .piggyBankAvailable = PiggyBankAvailable(),
        };
    }

    /// The art holds the league's name in the player's language; the title data only in English.
    LocalizedText PiggyBankAvailable() const {
        constexpr auto TABLE = "DynamicTable", KEY = "resultsDropPanelPiggyBankAvailable";
        const int league = settings->piggyBankUnlocksAtLeague;
        // The art is looked up by the league's number as text, such as "3". Without art the name
        // comes from the leagues model.
        if (const auto* art = tournamentsModel->GetLeagueSprites(std::to_string(league)))
            return Tr(TABLE, KEY, art->typeName);
        return Tr(TABLE, KEY, leaguesModel->GetLeagueInfo(league).name);
    }

    void OnShow() override {
        // A repeated show must not reset the amounts and start a second timeline over the first.
        if (view.IsOpen()) return;
        // Comes before Show, so that the last game's amounts and panel position are not seen.
        view.Reset(results, rewards);
        view.Show();
        playing = PlayAndLeave();
    }

    Routine PlayAndLeave() {
        // A declined game skips the whole timeline and goes on after the one second below.
        if (results.reason != GameEndReason::DECLINED) co_await view.Play();
        co_await Seconds(1);
        if (rewards.isOnboarding)
            view.ShowTapToContinue();
        else
            Leave();
    }

    void Leave() {
        afterTheGame->Leave(
            AfterGameStep::Rewards,
            {.results = results, .isOnboarding = rewards.isOnboarding, .isEventMatch = rewards.isEventMatch});
    }

    MatchRewardsVO rewards;
    // Kept so that a tap can stop the timeline.
    Routine playing;

    Inject<AfterTheGame> afterTheGame;
    Inject<FindMatchAction> findMatchAction;
    Inject<IMatchInfoModel> matchInfoModel;
    Inject<IPlayerModel> player;
    Inject<ILeaguesModel> leaguesModel;
    Inject<ITournamentsModel> tournamentsModel;
    Inject<ISettingsModel> settings;
    Inject<IAnalyticsService> analyticsService;
};

} // namespace

void BindMatchRewards(Context& context) {
    // Made ahead while the first game is played, as the dialogs at its end follow one another.
    context.PrepareAt<MatchRewardsView>({&WhenShown<NavigatorViewId::MULTIPLAYER>});
    context.AddViewOnDemand<MatchRewardsView, MatchRewardsMediator>(
        Layer::Dialogs, {&Context::WakeOn<Multiplayer::UpdateResultDialogSignal>});
    ReleaseInLobby<MatchRewardsView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
