#include "contracts/ads/AdSignals.h"
#include "contracts/ads/IInterstitialAdsService.h"
#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/app/SystemScreenSignals.h"
#include "contracts/backend/BackendSignals.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "features/cpu/GameSignals.h"
#include "features/cpu/results/CPUResultsMirrorDlgView.h"
#include "platform/scene/Context.h"
#include "widgets/OnTap.h"

namespace Quorvex::CPU {
namespace {

/// Leads from the results to the video offer, the first game's gift or the lobby. The game has paid already.
class CPUResultsMirrorDlgMediator
    : public ScreenMediator<CPUResultsMirrorDlgView, NavigatorViewId::CPU_RESULTS_MIRROR_DLG> {
    void OnRegister() override {
        Listen(updateMirrorResultDialogSignal, [this](const ResultsVO& vo) { view.UpdateView(vo, game->cpuStrength); });
        Listen(playCPUAnimationSignal, [this] { view.PlayAnimation(); });
        Listen(view.animationStarted, &CPUResultsMirrorDlgMediator::OnAnimationStarted);
        Listen(view.videoOfferDue, [this](bool won) {
            // The server pays the video's chest only after a game that it opened and paid; the dialog moves on alone.
            if (!game->serverGameId) return view.PlayAnimation();
            Navigate(won ? NavigatorEvent::SHOW_CPU_RV_VICTORY_DLG : NavigatorEvent::SHOW_CPU_RV_NON_VICTORY_DLG);
        });
        Listen(view.giftOpened, &CPUResultsMirrorDlgMediator::OnGiftOpened);
        // A refused end leaves the game unpaid, as one that the server did not open, and its video is not offered.
        Listen(gameEndRefusedSignal, [this] {
            if (!IsCurrent()) return;
            game->serverGameId.reset();
            view.ShowUnpaid();
        });
        OnTap(*this, view.continueButton, &CPUResultsMirrorDlgMediator::OnContinue);
    }

    void OnAnimationStarted() {
        if (onboarding->isOnboardingInProgress)
            analyticsService->Event(AnalyticsEventId::onboarding_tutorial_result_glass);
        enableModalBlockersSignal->Dispatch();
    }

    void OnGiftOpened() {
        analyticsService->Event(AnalyticsEventId::onboarding_tutorial_result_gift_tap);
        loadLobbySignal->Dispatch();
        Navigate(NavigatorEvent::SHOW_ONBOARDING_REWARD_DLG);
    }

    Routine OnContinue() {
        // An ad may take a while to come, and a second tap must not ask for another.
        if (std::exchange(isLeaving, true)) co_return;
        toggleBannerSignal->Dispatch(false);
        co_await interstitialAdsService->ShowAd(appInfo->rvWatchedInGameLoop);
        isLeaving = false;
        loadLobbySignal->Dispatch();
    }

    bool isLeaving = false;

    Inject<ICPUGameModel> game;
    Inject<IAppInfoModel> appInfo;
    Inject<IOnboardingModel> onboarding;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
    Inject<IInterstitialAdsService> interstitialAdsService;
    Inject<UpdateMirrorResultDialogSignal> updateMirrorResultDialogSignal;
    Inject<PlayCPUAnimationSignal> playCPUAnimationSignal;
    Inject<EnableModalBlockersSignal> enableModalBlockersSignal;
    Inject<ToggleBannerSignal> toggleBannerSignal;
    Inject<LoadLobbySignal> loadLobbySignal;
    Inject<GameEndRefusedSignal> gameEndRefusedSignal;
};

} // namespace

void BindResultsDlg(Context& context) {
    context.AddViewOnDemand<CPUResultsMirrorDlgView, CPUResultsMirrorDlgMediator>(
        Layer::Dialogs, {&Context::WakeOn<UpdateMirrorResultDialogSignal>, &Context::WakeOn<PlayCPUAnimationSignal>});
    ReleaseInLobby<CPUResultsMirrorDlgView, &ICPUGameModel::inProgress>(context);
}

} // namespace Quorvex::CPU
