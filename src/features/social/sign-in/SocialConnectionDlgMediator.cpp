#include "contracts/navigation/ScreenMediator.h"
#include "contracts/social/IFacebookService.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "contracts/social/ProfileSignals.h"
#include "contracts/social/SignInSignals.h"
#include "platform/scene/Context.h"
#include "widgets/DialogView.h"
#include "widgets/OnTap.h"

namespace Quorvex {
namespace {

/// Asks which of the two sign-ins to use.
struct SocialConnectionDlgView : DialogView {
    Button facebookButton{this, "facebookButton"};
    Button signInWithAppleButton{this, "signInWithAppleButton"};
    Button closeButton{this, "closeButton"};
};

class SocialConnectionDlgMediator
    : public ScreenMediator<SocialConnectionDlgView, NavigatorViewId::SOCIAL_CONNECTION_DLG> {
    void OnRegister() override {
        OnTap(*this, view.closeButton, [this] { Navigate(NavigatorEvent::ESCAPE); });
        OnTap(*this, view.facebookButton, [this] { SignIn(*authFacebookSignal); });
        OnTap(*this, view.signInWithAppleButton, [this] { SignIn(*authAppleSignal); });

        // Made at its first showing, it reads the sign-ins from their services, as the profile that the lobby sends
        // tells them; a sign-in under way is not begun from it before then.
        view.Set("appleSignInSupported", signInWithAppleService->IsSupported());
        view.Set("signedOut", !facebookService->isLoggedIn() && !signInWithAppleService->IsSignedIn());
        ListenFromNow(updateProfileSignal, [this](const ProfileVO& profile) {
            view.Set("connecting", false);
            view.Set("appleSignInSupported", profile.isAppleSignInSupported);
            view.Set("signedOut", !profile.isFacebookLoggedIn && !profile.isAppleSignedIn);
        });
        ListenFromNow(authFacebookResultSignal, &SocialConnectionDlgMediator::OnResult);
        ListenFromNow(authAppleResultSignal, &SocialConnectionDlgMediator::OnResult);
        ListenFromNow(signOutSocialAccountSignal, [this] { view.Set("signedOut", true); });
        ListenFromNow(toggleFacebookButton, [this](bool enabled) {
            view.facebookButton.SetEnabled(enabled);
            view.signInWithAppleButton.SetEnabled(enabled);
        });
    }

    void SignIn(Signal<>& authSignal) {
        view.Set("connecting", true);
        Navigate(NavigatorEvent::ESCAPE);
        authSignal.Dispatch();
    }

    void OnResult(const AuthSignInWIthAppleResultVO& result) {
        view.Set("connecting", false);
        if (result.isSuccessful) view.Set("signedOut", false);
    }

    Inject<IFacebookService> facebookService;
    Inject<ISignInWithAppleService> signInWithAppleService;
    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<AuthFaceBookSignal> authFacebookSignal;
    Inject<AuthSignInWithAppleSignal> authAppleSignal;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
    Inject<AuthSignInWithAppleResultSignal> authAppleResultSignal;
    Inject<SignOutSocialAccountSignal> signOutSocialAccountSignal;
    Inject<ToggleFacebookButton> toggleFacebookButton;
};

} // namespace

void BindSocialConnectionDlg(Context& context) {
    context.AddViewOnDemand<SocialConnectionDlgView, SocialConnectionDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
