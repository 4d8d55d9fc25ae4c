/*
 * Presents the outcome of a game and offers the ways on from it: the board, a rematch, a friend
 * request or the exit. Signals fill the view with results, rating and sound, and these can arrive
 * before the navigator shows the dialog. Opening is a separate step that may pause first so that
 * the last move can be seen. The continue button asks `AfterTheGame` for the next step, while
 * viewing the board and the rematch navigate directly.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IPreGameAdsService.h"
#include "contracts/app/ABTest.h"
#include "contracts/match/FindMatchAction.h"
#include "contracts/match/MatchSignals.h"
#include "contracts/match/TimeControl.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ISettingsModel.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/social/FriendSignals.h"
#include "features/multiplayer/GameSignals.h"
#include "features/multiplayer/MultiplayerBindings.h"
#include "features/multiplayer/analysis/GameAnalysis.h"
#include "features/multiplayer/results/AfterTheGame.h"
#include "features/multiplayer/results/EndDialogMediator.h"
#include "features/multiplayer/results/MatchResultsView.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::Multiplayer {
namespace {

/// Shows the results, and leads from them to the board, a rematch or out of the game.
class MatchResultsMediator : public EndDialogMediator<MatchResultsView, NavigatorViewId::MULTIPLAYER_RESULTS_DLG> {
    static constexpr AdPlacements CHEER_PLACEMENT = AdPlacements::Rewarded_collect_win_reward;
    static constexpr double LAST_MOVE_SECONDS = 0.5;

    void AddListeners() override {
        // The friendly buttons are offered only after a game against a person.
        Listen(botMatchResultSignal, [this](bool isBotMatch, bool playerWins) {
            audioService->Play(playerWins ? Sound::SFX_VICTORY : Sound::SFX_DEFEAT);
            view.OfferFriendlyButtons(!isBotMatch);
        });
        Listen(updateEloScoresSignal, [this](const EloVO& scores) { view.SetRating(scores.playerEloScore); });
        Listen(ratingBoostedSignal, [this](int points, int) { view.PlayEloBoostedAnimation(points); });
        Listen(rewardedVideoResultSignal, [this](AdsResult, AdPlacements placement) {
            // Whatever became of the video: the results have the only way on.
            if (placement == CHEER_PLACEMENT) view.ShowResultsPage();
        });

        OnTap(*this, view.continueButton, &MatchResultsMediator::Continue);
        OnTap(*this, view.viewBoardButton, &MatchResultsMediator::ViewBoard);
        OnTap(*this, view.rematchButton, &MatchResultsMediator::Rematch);
        OnTap(*this, view.addFriendButton, &MatchResultsMediator::AddFriend);
        // Leaves through its own signal and so bypasses the table in `AfterTheGame`.
        OnTap(*this, view.declinedLobbyButton, [this] { exitLongMatchSignal->Dispatch(); });
        OnTap(*this, view.collectWinRewardButton, [this] {
            // The button turns busy until the video's result arrives, which moves the view to the
            // results page whether or not the video was watched.
            view.collectWinRewardButton.Set("busy", true);
            showRewardedAdSignal->Dispatch(CHEER_PLACEMENT);
        });
    }

    void OnResults(bool) override {
        appInfo->gameMode = GameMode::NONE;
        preferences->isRateAppDialogueShown = false;
        // A ranked game shows the rewards dialog first, so the final position has already had its
        // time. An unranked one comes straight here and needs the pause.
        followsLastMove = !results.isRanked;
        view.UpdateResults(results);
        // The cheer page needs a win, a bet above 0 and a test group other than the default. It
        // comes after `UpdateResults`, so the results are already filled in when the player moves
        // on from it.
        if (results.playerWins && results.betValue > 0 && abTest->CHEER_UP_WIN != ABTest::CHEER_UP_WIN_DEFAULT)
            view.ShowCheerPage(results.betValue);
    }

    void OnShow() override { Open(); }

    Routine Open() {
        // `exchange` reads the flag and clears it in one step, so the half-second pause happens
        // once per game. Opening the dialog again, for example after a look at the board, is
        // immediate.
        if (std::exchange(followsLastMove, false)) co_await Seconds(LAST_MOVE_SECONDS);
        view.Show();
        audioService->AdjustVolume(IAudioService::defaultMusicVolume, IAudioService::musicFadeSeconds);
    }

    void Continue() {
        // For a ranked game, a video watched since the game began spares the player the ad before
        // the rank dialog. Other games ignore the flag at this step.
        afterTheGame->Leave(AfterGameStep::Results,
                            {.results = results, .isVideoWatchedInGame = appInfo->rvWatchedInGameLoop});
    }

    void ViewBoard() {
        Navigate(NavigatorEvent::SHOW_MULTIPLAYER);
        showViewBoardResultsPanelSignal->Dispatch(true);
        reviewGameSignal->Dispatch();
    }

    // Closes the results first, then starts the challenge only once the pre-game ad step has
    // completed.
    void Rematch() {
        Navigate(NavigatorEvent::ESCAPE);
        // The code is copied into the callback, so the rematch keeps this game's time control even
        // if `lastGameMode` changes during the ad. `lastOpponentID` is read only when the callback
        // runs.
        const std::string code{ToString(TimeControl::Of(player->lastGameMode).challengeCode)};
        preGameAdsService->ShowPreGameAd(code).Then(
            *this, [this, code] { findMatchAction->Challenge(false, player->lastOpponentID, code); });
    }

    // Adds the last opponent as a favourite friend, or shows an alert and sends nothing if the
    // list has no room.
    void AddFriend() {
        const std::string id = player->lastOpponentID;
        if (!player->HasRoomForFriend(id, settings->maxFriendsCount)) {
            view.alertDialog->Show();
            return;
        }
        // Copies the opponent's entry from the search results only if the friend cache lacks it.
        // An opponent found in neither is still requested, just without a cached entry.
        if (!player->friendCache.ContainsKey(id) && player->search.ContainsKey(id))
            player->friendCache.Add(id, player->search[id]);
        newFriendSignal->Dispatch({.friendId = id, .isFavourite = true});
        // Prevents a second request for the same opponent.
        view.addFriendButton.SetEnabled(false);
    }

    /// No other dialog has come since the game ended, so the final position is left in view for a moment.
    bool followsLastMove = false;

    Inject<AfterTheGame> afterTheGame;
    Inject<ABTest> abTest;
    Inject<FindMatchAction> findMatchAction;
    Inject<IAppInfoModel> appInfo;
    Inject<IPlayerModel> player;
    Inject<IPreferencesModel> preferences;
    Inject<ISettingsModel> settings;
    Inject<IAudioService> audioService;
    Inject<IPreGameAdsService> preGameAdsService;
    Inject<BotMatchResultSignal> botMatchResultSignal;
    Inject<UpdateEloScoresSignal> updateEloScoresSignal;
    Inject<RatingBoostedSignal> ratingBoostedSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ShowViewBoardResultsPanelSignal> showViewBoardResultsPanelSignal;
    Inject<ReviewGameSignal> reviewGameSignal;
    Inject<ExitLongMatchSignal> exitLongMatchSignal;
    Inject<NewFriendSignal> newFriendSignal;
};

} // namespace

// Defined in the source files of the individual dialogs and declared here instead of in a header,
// so a changed signature has to be repeated in both places.
void BindMatchRewards(Context& context);
void BindDefeatDialogs(Context& context);
void BindWinBonus(Context& context);
void BindRatingBoost(Context& context);

// Sets up everything that follows a game: the two classes that choose the way on, then each
// dialog.
void BindResults(Context& context) {
    context.Bind<MatchExit>();
    context.Bind<AfterTheGame>();
    BindMatchRewards(context);
    BindDefeatDialogs(context);
    BindWinBonus(context);
    BindRatingBoost(context);
    // Made ahead while the first game is played, as the dialogs at its end follow one another.
    context.PrepareAt<MatchResultsView>({&WhenShown<NavigatorViewId::MULTIPLAYER>});
    // The mediator listens to all four signals, and each of them can bring data before the dialog
    // is shown. If one were missing from this list, its data could be lost when it came first.
    context.AddViewOnDemand<MatchResultsView, MatchResultsMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateResultDialogSignal>, &Context::WakeOn<BotMatchResultSignal>,
                         &Context::WakeOn<UpdateEloScoresSignal>, &Context::WakeOn<RatingBoostedSignal>});
    ReleaseInLobby<MatchResultsView, &IMatchInfoModel::activeMatch>(context);
}

} // namespace Quorvex::Multiplayer
