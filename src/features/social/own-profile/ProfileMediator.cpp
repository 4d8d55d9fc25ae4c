/*
 * Drives the lobby panel with the day's stars, the theme icon and a button that either connects an
 * account or invites friends. The mediator turns taps into signals and incoming signals into
 * changes of the view, which decides nothing itself. A profile update resets the stars and buttons
 * together, while sign-in results, sign-outs, skin changes and new stars each touch one part. The
 * mediator's own state is offersApple, which chooses the path that Connect takes.
 */
#include "contracts/economy/SkinSignals.h"
#include "contracts/lobby/LobbySignals.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/models/IPreferencesModel.h"
#include "contracts/models/ProfileVO.h"
#include "contracts/multiplayer/MultiplayerSignals.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/social/ProfileSignals.h"
#include "contracts/social/SignInSignals.h"
#include "core/Promise.h"
#include "platform/scene/Context.h"
#include "platform/scene/Mediator.h"
#include "platform/scene/Node.h"
#include "platform/scene/View.h"
#include "widgets/OnTap.h"
#include "widgets/SocialStars.h"
#include "widgets/Sprites.h"

namespace Quorvex {
namespace {

/// The lobby's row of today's stars, the chess set, and the button to connect or, once connected, to invite.
class ProfileView : public View {
public:
    // Sets both buttons in one call so that exactly one of them is active.
    void ShowConnected(bool connected) const {
        socialConnectionButton.SetActive(!connected);
        inviteButton.SetActive(connected);
    }

    void ShowConnecting(bool connecting) const { socialConnectionButton.Set("busy", connecting); }

    Button socialConnectionButton{this, "socialConnectionButton"};
    Button inviteButton{this, "inviteButton"};
    Button changeThemesButton{this, "changeThemesButton"};
    Image themeIcon{this, "themeIcon"};
    SocialStars stars{this, "socialStars"};
};

class ProfileMediator : public Mediator<ProfileView> {
    void OnRegister() override {
        OnTap(*this, view.socialConnectionButton, &ProfileMediator::Connect);
        OnTap(*this, view.inviteButton, [this] { navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_INVITE_DLG); });
        OnTap(*this, view.changeThemesButton, &ProfileMediator::OpenThemes);

        Listen(updateProfileSignal, &ProfileMediator::OnUpdateProfile);
        // Both ways of signing in end in the same handler, which needs only to know whether the
        // attempt succeeded.
        Listen(authFacebookResultSignal, &ProfileMediator::OnSignIn);
        Listen(authAppleResultSignal, &ProfileMediator::OnSignIn);
        Listen(signOutSocialAccountSignal, [this] {
            // Makes the next tap on the connect button open the choice of accounts, until a
            // profile update sets the flag anew.
            offersApple = true;
            view.ShowConnected(false);
        });
        Listen(toggleFacebookButton, [this](bool enabled) { view.socialConnectionButton.SetEnabled(enabled); });
        Listen(skinUpdatedSignal, [this] {
            // A skin without an icon leaves the previous picture in place instead of blanking it.
            if (const Picture icon = Sprites::StoreIcon(playerModel->activeSkinId)) view.themeIcon.SetPicture(icon);
        });
        Listen(socialStarReceivedSignal, [this](int stars, int level) { view.stars.AddStar(stars, level); });
    }

    void OnUpdateProfile(const ProfileVO& profile) {
        offersApple = profile.isAppleSignInSupported;
        view.stars.ShowStars(profile.dailyStarsReceived, profile.dailySocialLevel);
        // A profile also ends a connection still shown as running, so the button does not stay
        // busy if the profile comes first.
        view.ShowConnecting(false);
        view.ShowConnected(profile.isFacebookLoggedIn || profile.isAppleSignedIn);
    }

    /// With two ways to sign in the player is asked; otherwise the one way starts at once.
    void Connect() {
        if (offersApple) return navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_SOCIAL_CONNECTION_DLG);
        // Set before the dispatch: if a listener answered at once, OnSignIn would clear the mark,
        // and setting it afterwards would leave the button busy.
        view.ShowConnecting(true);
        authFacebookSignal->Dispatch();
    }

    void OnSignIn(const AuthSignInWIthAppleResultVO& result) {
        view.ShowConnecting(false);
        // A failure changes only the busy mark. Calling ShowConnected(false) here would hide the
        // invite button from a player who is already connected.
        if (result.isSuccessful) view.ShowConnected(true);
    }

    void OpenThemes() {
        // Set ahead of both signals, so their listeners already find the tab marked as visited.
        preferencesModel->inventoryTabVisited = true;
        navigatorEventSignal->Dispatch(NavigatorEvent::SHOW_INVENTORY);
        updateBottomNavSignal->Dispatch(ButtonId::Inventory);
    }

    Inject<UpdateProfileSignal> updateProfileSignal;
    Inject<AuthFacebookResultSignal> authFacebookResultSignal;
    Inject<AuthSignInWithAppleResultSignal> authAppleResultSignal;
    Inject<SignOutSocialAccountSignal> signOutSocialAccountSignal;
    Inject<ToggleFacebookButton> toggleFacebookButton;
    Inject<SkinUpdatedSignal> skinUpdatedSignal;
    Inject<Multiplayer::SocialStarReceivedSignal> socialStarReceivedSignal;
    Inject<AuthFaceBookSignal> authFacebookSignal;
    Inject<NavigatorEventSignal> navigatorEventSignal;
    Inject<UpdateBottomNavSignal> updateBottomNavSignal;
    Inject<IPlayerModel> playerModel;
    Inject<IPreferencesModel> preferencesModel;

    // Stays false until a profile or a sign-out sets it; a tap before then starts the Facebook
    // sign-in directly.
    bool offersApple = false;
};

} // namespace

void BindProfilePanel(Context& context) {
    context.AddView<ProfileView, ProfileMediator>("lobbyProfilePanelSlot");
}

} // namespace Quorvex
