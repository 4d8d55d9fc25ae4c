/*
 * Leads the player out of a solved puzzle by one of two ways. Closing the dialog, or letting the
 * countdown expire, closes the puzzle at once. Watching the video to its end opens the reward
 * dialog instead, and the puzzle is closed when the reward sequence completes. The amounts arrive
 * through signals of their own and are held until a dialog needs them.
 */
#include "contracts/ads/AdSignals.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/economy/RewardDlgSignals.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/cpu/puzzle/PuzzleService.h"
#include "features/cpu/puzzle/WarmupPuzzleResultDlgView.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

/// Closes the solved puzzle, at once or after the video and its chest.
class WarmupPuzzleResultDlgMediator
    : public ScreenMediator<WarmupPuzzleResultDlgView, NavigatorViewId::WARMUP_PUZZLE_RESULT_DLG> {
    static constexpr AdPlacements PLACEMENT = AdPlacements::Rewarded_puzzle;

    void OnRegister() override {
        Listen(puzzleSolvedSignal, [this](int coins) { coinsCredited = coins; });
        Listen(puzzleGiftRewardClaimedSignal, [this](int gems) { chestReward = gems; });
        Listen(rewardedVideoResultSignal, &WarmupPuzzleResultDlgMediator::OnVideoResult);
        OnTap(*this, view.closeButton, &WarmupPuzzleResultDlgMediator::OnClose);
        Listen(view.countdown.expired, &WarmupPuzzleResultDlgMediator::OnClose);
        OnTap(*this, view.showVideoButton, &WarmupPuzzleResultDlgMediator::OnWatchVideo);
    }

    void OnShow() override {
        // A repeated show finds the flag already set and returns, so the coins are not counted up
        // a second time.
        if (std::exchange(isShown, true)) return;
        // Forgets the gift of an earlier puzzle; the claim signal fills it in again.
        chestReward = 0;
        toggleBannerSignal->Dispatch(true);
        view.ShowResult(coinsCredited);
    }

    void OnHide() override {
        if (!std::exchange(isShown, false)) return;
        view.Close();
        toggleBannerSignal->Dispatch(false);
    }

    void OnClose() {
        // Takes the dialog down first, because ClosePuzzle sends an ESCAPE of its own to leave the
        // game screen.
        Navigate(NavigatorEvent::ESCAPE);
        puzzleService->ClosePuzzle();
    }

    void OnWatchVideo() {
        // Otherwise the countdown could expire behind the video and close the puzzle before the
        // reward.
        view.StopCountdown();
        toggleBannerSignal->Dispatch(false);
        showGenericProcessingSignal->Dispatch(true);
        showRewardedAdSignal->Dispatch(PLACEMENT);
    }

    void OnVideoResult(AdsResult result, AdPlacements placement) {
        // The result signal is shared by all placements.
        if (placement != PLACEMENT) return;
        // Comes before the isShown test, so the processing display is removed even if the dialog
        // has been hidden meanwhile.
        showGenericProcessingSignal->Dispatch(false);
        if (!isShown) return;
        // The countdown stays stopped here, so the player decides whether to try again or close.
        if (result == AdsResult::NOT_AVAILABLE) {
            audioService->Play(Sound::SFX_TOOL_TIP);
            view.noVideoTooltip.Show();
        }
        if (result == AdsResult::FINISHED) ShowChest();
    }

    void ShowChest() {
        Navigate(NavigatorEvent::ESCAPE);
        // Subscribed before the reward dialog opens, so that its completion is not missed, and
        // only once, so that a later reward does not close another puzzle.
        ListenOnce(sequenceCompletedSignal, [this] { puzzleService->ClosePuzzle(); });
        Navigate(NavigatorEvent::SHOW_REWARD_DLG_V2);
        updateRewardDlgV2ViewSignal->Dispatch({.Rewards = {{"gems", chestReward}},
                                               .RVWatched = true,
                                               .ShowChest = true,
                                               .chestType = RewardDlgV2VO::ChestType::WarmupPuzzle,
                                               .rewardType = RewardDlgV2VO::RewardType::WarmupPuzzle});
    }

    bool isShown = false;
    int coinsCredited = 0;
    int chestReward = 0;

    Inject<IAudioService> audioService;
    Inject<IPuzzleService> puzzleService;
    Inject<PuzzleSolvedSignal> puzzleSolvedSignal;
    Inject<PuzzleGiftRewardClaimedSignal> puzzleGiftRewardClaimedSignal;
    Inject<ShowRewardedAdSignal> showRewardedAdSignal;
    Inject<RewardedVideoResultSignal> rewardedVideoResultSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<ShowGenericProcessingSignal> showGenericProcessingSignal;
    Inject<UpdateRewardDlgV2ViewSignal> updateRewardDlgV2ViewSignal;
    Inject<RewardsFullScreenSequenceCompletedSignal> sequenceCompletedSignal;
};

} // namespace

void BindPuzzleResultDlg(Context& context) {
    // The coins are announced just before the dialog is shown, so the signals that carry amounts
    // must also wake the mediator, or it would miss them.
    context.AddViewOnDemand<WarmupPuzzleResultDlgView, WarmupPuzzleResultDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<PuzzleSolvedSignal>, &Context::WakeOn<PuzzleGiftRewardClaimedSignal>});
    ReleaseInLobby<WarmupPuzzleResultDlgView, &ICPUGameModel::inProgress>(context);
}

} // namespace Quorvex::CPU
