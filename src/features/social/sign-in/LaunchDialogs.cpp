#include "contracts/analytics/IAnalyticsService.h"
#include "contracts/cpu/CPUSignals.h"
#include "contracts/launch/LaunchPrefs.h"
#include "contracts/lobby/PromotionSignals.h"
#include "contracts/models/IAppInfoModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/navigation/OnDemand.h"
#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "contracts/social/SignInSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

#include <utility>

namespace Quorvex {
namespace {

constexpr float ANIMATION_SECONDS = 0.4f;
constexpr float ICON_START_SCALE = 0.3f;
constexpr int MAX_LINKED_ACCOUNT_PROMPTS = 2;

/// A dialog of the launch that offers the two sign-ins and playing on as a guest.
struct SignInChoiceView : DialogView {
    Button fbButton{this, "fbButton"};
    Button siwaButton{this, "siwaButton"};
    Button guestButton{this, "guestButton"};
    Node processing{this, "processing"};
};

struct LoginDlgView : SignInChoiceView {
    Label titleText{this, "titleText"};
    Node icon{this, "loginIcon"};
};

struct ConnectDlgView : SignInChoiceView {};

/// Runs the player's choice, closes the dialog and hands over to the rest of the launch.
template <class V, NavigatorViewId Id>
class SignInChoiceMediator : public ScreenMediator<V, Id> {
protected:
    using ScreenMediator<V, Id>::view;

    virtual void ContinueLaunch() { promotionCycleOverSignal->Dispatch(); }

    void OnRegister() override {
        view.siwaButton.SetActive(signInWithAppleService->IsSupported());
        OnTap(*this, view.fbButton, [this] { SignIn(*authFacebookSignal); });
        OnTap(*this, view.siwaButton, [this] { SignIn(*authAppleSignal); });
        OnTap(*this, view.guestButton, [this] {
            Close();
            analyticsService->Event(AnalyticsEventId::sign_in_dlg_interaction);
        });
        this->Listen(authFacebookResultSignal, &SignInChoiceMediator::OnResult);
        this->Listen(authAppleResultSignal, &SignInChoiceMediator::OnResult);
    }

    void OnShow() override {
        isShown = true;
        view.Show();
    }

    /// The back key closes the dialog too, and the launch must go on all the same.
    void OnHide() override {
        if (!std::exchange(isShown, false)) return;
        view.Hide();
        this->Delay(0, [this] {
            if (!this->navigator.IsCurrent(NavigatorViewId::SHOW_MAINTENANCE_SCREEN)) ContinueLaunch();
        });
    }

private:
    void SignIn(Signal<>& authSignal) {
        view.processing.SetActive(true);
        authSignal.Dispatch();
        analyticsService->Event(AnalyticsEventId::sign_in_dlg_interaction);
    }

    void OnResult(const AuthSignInWIthAppleResultVO& result) {
        if (!view.IsOpen()) return;
        view.processing.SetActive(false);
        if (result.isSuccessful) Close();
    }

    /// The lobby behind takes taps as soon as the dialog begins to fade, so the navigator goes back to it now.
    void Close() {
        view.Hide(ANIMATION_SECONDS);
        if (this->IsCurrent()) this->Navigate(NavigatorEvent::ESCAPE);
    }

    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<IAnalyticsService> analyticsService;
    Inject<AuthFaceBookSignal> authFacebookSignal;
    Inject<AuthSignInWithAppleSignal> authAppleSignal;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
    Inject<AuthSignInWithAppleResultSignal> authAppleResultSignal;
    Inject<PromotionCycleOverSignal> promotionCycleOverSignal;

    /// Until the launch goes on after it.
    bool isShown = false;
};

class LoginDlgMediator : public SignInChoiceMediator<LoginDlgView, NavigatorViewId::LOGIN_DLG> {
    void OnRegister() override {
        SignInChoiceMediator::OnRegister();
        view.icon.SetScale(ICON_START_SCALE);
        if (LaunchPrefs::IsFBLinked() && LaunchPrefs::ShowFBLinkedCount() <= MAX_LINKED_ACCOUNT_PROMPTS)
            view.titleText.SetText(Tr("StartingScreen", "loginLinkedAccountFound"));
    }

    void OnShow() override {
        SignInChoiceMediator::OnShow();
        view.icon.Tween().Scale(1, ANIMATION_SECONDS);
    }

    void ContinueLaunch() override {
        if (!playerModel->isOnboardingCompleted) return startOnboardingSignal->Dispatch();
        // The gift's own end goes on with the launch.
        if (preferencesModel->isChessSetGiftPending) return Navigate(NavigatorEvent::SHOW_ONBOARDING_REWARD_DLG);
        appInfoModel->showGameUpdateBanner = true;
        loadPromotionSignal->Dispatch();
        SignInChoiceMediator::ContinueLaunch();
    }

    Inject<IPlayerModel> playerModel;
    Inject<IAppInfoModel> appInfoModel;
    Inject<IPreferencesModel> preferencesModel;
    Inject<CPU::StartOnboardingSignal> startOnboardingSignal;
    Inject<LoadPromotionSingal> loadPromotionSignal;
};

struct ConnectDlgMediator : SignInChoiceMediator<ConnectDlgView, NavigatorViewId::CONNECT_DLG> {};

} // namespace

void BindLaunchDialogs(Context& context) {
    context.AddViewOnDemand<LoginDlgView, LoginDlgMediator>(
        Layer::Dialogs,
        {&Context::WakeOn<AuthFacebookResultSignal>, &Context::WakeOn<AuthSignInWithAppleResultSignal>});
    context.AddViewOnDemand<ConnectDlgView, ConnectDlgMediator>(
        Layer::Dialogs,
        {&Context::WakeOn<AuthFacebookResultSignal>, &Context::WakeOn<AuthSignInWithAppleResultSignal>});
}

} // namespace Quorvex
