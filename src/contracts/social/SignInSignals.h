#pragma once

#include "core/Signal.h"
#include "platform/Picture.h"

#include <string>

namespace Quorvex {

class IPlayerModel;

/// The outcome of a sign-in, with the player's new details.
struct AuthSignInWIthAppleResultVO {
    /// The details as the player's model holds them.
    static AuthSignInWIthAppleResultVO Of(const IPlayerModel& player, bool isSuccessful);

    bool isSuccessful = false;
    std::string name;
    std::string playerId;
    int rating = 0;
    int trophies2 = 0;
    std::string countryId;
    bool dailyEventRing = false;
};

/// A sign-in with the social network also brings a picture.
struct AuthFacebookResultVO : AuthSignInWIthAppleResultVO {
    Picture pic;
};

struct InitFacebookSignal : Signal<> {};
struct AuthFaceBookSignal : Signal<> {};
struct AuthSignInWithAppleSignal : Signal<> {};
struct AuthFacebookResultSignal : Signal<AuthFacebookResultVO> {};
struct AuthSignInWithAppleResultSignal : Signal<AuthSignInWIthAppleResultVO> {};
struct SignOutSocialAccountSignal : Signal<> {};
struct ToggleFacebookButton : Signal<bool> {}; ///< The sign-in buttons are enabled.

} // namespace Quorvex
