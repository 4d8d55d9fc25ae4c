#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/competition/CareerSignals.h"
#include "contracts/competition/TournamentSignals.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/cpu/IOnboardingModel.h"
#include "contracts/economy/IRewardsService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/navigation/INavigatorModel.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/settings/IAudioService.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ProfileSignals.h"
#include "features/lobby/screen/NewLobbyView.h"
#include "platform/scene/Context.h"

#include <algorithm>

namespace Quorvex {
namespace {

class NewLobbyMediator : public ScreenMediator<NewLobbyView, NavigatorViewId::LOBBY> {
    void OnRegister() override {
        Listen(playerProfilePicTappedSignal, [this] {
            if (view.IsShown()) loadStatsSignal->Dispatch();
        });
        Listen(onboardingNextStepSignal, &NewLobbyMediator::ShowOnboardingTooltip);
        Listen(view.tooltipPopped, [this] { audioService->Play(Sound::SFX_INS_BUBBLE_POP); });
        // The first one adds the card; it stays.
        ListenOnce(showLobbyCrossPromoSignal, [this] { view.ShowCrossPromoCard(); });
        // A returning player's first screen: its pictures are drawn on worker threads while the sign-in goes on, so
        // that the frame that shows it only takes them.
        // Those that the player's data changes are begun once the parts hold it, at the end of that frame.
        if (!LaunchPrefs::IsFirstSession()) {
            Delay(0, [this] {
                if (!view.IsShown()) view.DrawPicturesAhead();
            });
            Listen(prepareLobbySignal, &NewLobbyMediator::DrawChangedPicturesAhead);
        }
    }

    Routine DrawChangedPicturesAhead() {
        co_await EndOfFrame();
        if (!view.IsShown()) view.DrawPicturesAhead();
    }

    void OnShow() override {
        // Whatever the last screen left in motion must not play on over the lobby.
        Tween::KillAll(true);
        const NS from = navigatorModel->previousState;
        view.Open(LaunchPrefs::LaunchCounter() == 1, from == NS::LessonVideo || from == NS::LessonTopics);
        startLobbyChampionshipTimerSignal->Dispatch();
        rewardsService->ConfigureShopRvRewardSchedular();
        analyticsService->ScreenVisit(AnalyticsScreen::lobby, facebookService->isLoggedIn());
    }

    void OnHide() override {
        view.Hide();
        lobbyClosedSignal->Dispatch();
    }

    Routine ShowOnboardingTooltip() {
        if (!onboardingModel->isOnboardingInProgress) co_return;
        if (onboardingModel->onboardingProgress != OnboardingStep::StartMatch) co_return;
        onboardingModel->SetOnboardingComplete();
        // They point at Play, so they show only over an uncovered lobby: whatever covers it, a dialog that the player
        // opens or a pop-up that comes by itself, takes them away, and they begin again once it has gone, unless a
        // game was played meanwhile, which is what they asked for.
        bool played = false;
        for (;;) {
            co_await Until([this, &played] {
                played = played || IsGameShown();
                return IsCurrent();
            });
            if (played) co_return;
            const Promise<> shown = view.ShowStartMatchTooltip().finished;
            co_await Until([this, shown] { return shown.IsAnswered() || !IsCurrent(); });
            if (shown.IsAnswered()) co_return;
            view.HideStartMatchTooltip();
        }
    }

    bool IsGameShown() const {
        const auto& stack = navigatorModel->viewStack;
        return std::ranges::any_of(
            stack, [](NavigatorViewId id) { return id == NavigatorViewId::CPU || id == NavigatorViewId::MULTIPLAYER; });
    }

    Inject<PlayerProfilePicTappedSignal> playerProfilePicTappedSignal;
    Inject<CPU::OnboardingNextStepSignal> onboardingNextStepSignal;
    Inject<LoadStatsSignal> loadStatsSignal;
    Inject<StartLobbyChampionshipTimerSignal> startLobbyChampionshipTimerSignal;
    Inject<LobbyClosedSignal> lobbyClosedSignal;
    Inject<PrepareLobbySignal> prepareLobbySignal;
    Inject<ShowLobbyCrossPromoSignal> showLobbyCrossPromoSignal;
    Inject<IOnboardingModel> onboardingModel;
    Inject<INavigatorModel> navigatorModel;
    Inject<IRewardsService> rewardsService;
    Inject<IFacebookService> facebookService;
    Inject<IAnalyticsService> analyticsService;
    Inject<IAudioService> audioService;
};

} // namespace

void BindNewLobby(Context& context) {
    context.AddView<NewLobbyView, NewLobbyMediator>(Layer::Screens);
}

} // namespace Quorvex
