#include "contracts/navigation/ScreenMediator.h"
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

        Listen(updateProfileSignal, [this](const ProfileVO& profile) {
            view.Set("connecting", false);
            view.Set("appleSignInSupported", profile.isAppleSignInSupported);
            view.Set("signedOut", !profile.isFacebookLoggedIn && !profile.isAppleSignedIn);
        });
        Listen(authFacebookResultSignal, &SocialConnectionDlgMediator::OnResult);
        Listen(authAppleResultSignal, &SocialConnectionDlgMediator::OnResult);
        Listen(signOutSocialAccountSignal, [this] { view.Set("signedOut", true); });
        Listen(toggleFacebookButton, [this](bool enabled) {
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
    context.AddView<SocialConnectionDlgView, SocialConnectionDlgMediator>(Layer::Dialogs);
}

} // namespace Quorvex
