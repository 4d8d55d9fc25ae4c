/*
 * Plays both the social network's SDK and the Apple account manager on top of the identity
 * provider, so that the services using those interfaces need no special case. Each login awaits
 * IdentityProvider and reshapes its Identity into what the interface expects. The two differ in
 * memory: the social network keeps its token and user id in secure storage and restores them in
 * Init, while the Apple manager stores nothing and asks the server about a credential.
 */
#include "features/social/identity/IdentityProvider.h"
#include "platform/social/IAppleAuthManager.h"
#include "platform/social/ISocialNetworkSdk.h"
#include "platform/storage/DeploymentSettings.h"
#include "platform/storage/PlayerPrefs.h"
#include "wire/Calls.h"

namespace Quorvex {
namespace {

/// The social network as our identity provider plays it. Its users have names but no pictures and no permissions.
class LocalSocialNetwork : public ISocialNetworkSdk, public Owner {
public:
    Promise<> Init() override {
        co_await NextFrame();
        const auto token = SecureStorage::Get(TOKEN_KEY);
        const auto userId = SecureStorage::Get(USER_KEY);
        // Both values are needed; a token without its user id, or the reverse, leaves the player
        // signed out.
        if (token && userId) currentAccessToken = {*token, *userId};
        isInitialized = true;
    }

    Promise<bool> LogInWithReadPermissions(std::vector<std::string>) override {
        const std::optional<Identity> identity = co_await identityProvider->SignIn("facebook");
        // True means cancelled, which is how a player who gives up in the dialog is reported.
        if (!identity) co_return true;
        currentAccessToken = {identity->token, identity->userId};
        SecureStorage::Set(TOKEN_KEY, identity->token);
        SecureStorage::Set(USER_KEY, identity->userId);
        co_return false;
    }

    void LogOut() override {
        currentAccessToken.reset();
        SecureStorage::Delete(TOKEN_KEY);
        SecureStorage::Delete(USER_KEY);
    }

    Promise<HttpResponse> Graph(const std::string& pathAndQuery) override {
        std::string url = "/identity" + pathAndQuery;
        // Adds the player's token unless the caller has put one in, as a picture request does. It
        // is joined with "&", so the path must already carry a query: "/me?fields=first_name"
        // becomes "/identity/me?fields=first_name&access_token=" and the token.
        if (currentAccessToken && url.find("access_token=") == std::string::npos)
            url += "&access_token=" + EscapeUrl(currentAccessToken->tokenString);
        return veltria->Web.Get(url);
    }

    std::string AppAccessToken() const override {
        return DeploymentSettings::Get("facebookAppId") + "|" + DeploymentSettings::Get("facebookClientToken");
    }

private:
    static constexpr char TOKEN_KEY[] = "social_access_token";
    static constexpr char USER_KEY[] = "social_user_id";

    Inject<IdentityProvider> identityProvider;
    Inject<VeltriaSDK::Veltria> veltria;
};

/// The platform's account service as our identity provider plays it, where the settings ask for that.
class LocalAppleAuthManager : public IAppleAuthManager, public Owner {
public:
    bool IsCurrentPlatformSupported() const override { return DeploymentSettings::Get("signInWithApple") == "local"; }

    // Only a 401 counts as Revoked. Other failures, such as a 500, give no state, because
    // SignInWithAppleService signs the player out on Revoked and an outage must not cause that.
    Promise<std::optional<CredentialState>> GetCredentialState(AppleIdCredential credential) override {
        const HttpResponse response = co_await veltria->Web.Get(std::string(Quorvex::Wire::Path::IdentityMe) +
                                                                "?access_token=" + EscapeUrl(credential.idToken));
        if (response.IsSuccess()) co_return CredentialState::Authorized;
        if (response.status == UNAUTHORIZED) co_return CredentialState::Revoked;
        co_return std::nullopt;
    }

    Promise<std::optional<AppleIdCredential>> Login() override {
        const std::optional<Identity> identity = co_await identityProvider->SignIn("apple");
        if (!identity) co_return std::nullopt;
        // One token serves as both identity token and authorization code. The closing status must
        // not be zero, since SignInWithAppleService takes a userDetectionStatus of 0 as signed
        // out.
        co_return AppleIdCredential{identity->userId, "",          identity->name, identity->token,
                                    identity->token,  UNKNOWN_USER};
    }

    // There is no silent way here: a renewal opens the same dialog as a first login.
    Promise<std::optional<AppleIdCredential>> QuickLogin() override { return Login(); }

private:
    static constexpr int UNAUTHORIZED = 401;
    static constexpr int UNKNOWN_USER = 1;

    Inject<IdentityProvider> identityProvider;
    Inject<VeltriaSDK::Veltria> veltria;
};

} // namespace

void BindLocalAccounts(Injector& injector) {
    injector.Bind<IdentityProvider>();
    injector.Bind<ISocialNetworkSdk, LocalSocialNetwork>();
    injector.Bind<IAppleAuthManager, LocalAppleAuthManager>();
}

} // namespace Quorvex
