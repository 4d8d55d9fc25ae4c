/*
 * Keeps one platform account: Init loads the stored user, Login either asks the player or rechecks
 * the credential already held, and a revoked or unknown credential clears it. All of this turns on
 * userInfo, where a non-zero userDetectionStatus means signed in; otherwise the getters return
 * empty strings. Init has to come before Login, or a stored user is not noticed and the player is
 * asked again.
 */
#include "backend-client/json/RecordDefinitions.h"
#include "contracts/social/ISignInWithAppleService.h"
#include "contracts/social/SignInSignals.h"
#include "core/Injector.h"
#include "core/Log.h"
#include "platform/social/IAppleAuthManager.h"
#include "platform/storage/PlayerPrefs.h"

#include <utility>

namespace Quorvex {
namespace {

constexpr char AUTH_SIWA_USER_INFO_KEY[] = "AuthSIWA_userInfo";

/// The signed-in user as the device stores them.
struct UserInfo : AppleIdCredential {
    std::string error = {};

    VELTRIA_FIELDS(userId, email, displayName, idToken, error, authorizationCode, userDetectionStatus)
};

/// Signs in with the platform's account, and remembers the user until the platform revokes the credential.
class SignInWithAppleService : public ISignInWithAppleService, public Owner {
public:
    void Init() override {
        // The exchange marks the service as initialized on the first call, so a later call cannot
        // overwrite a newer user with the stored one.
        if (std::exchange(isInitialized, true) || !IsSupported()) return;
        // Must precede the read below, which looks in secure storage alone.
        MigrateFromPlainPreferences();
        try {
            if (const auto stored = SecureStorage::Get(AUTH_SIWA_USER_INFO_KEY))
                userInfo = VeltriaSDK::FromJsonText<UserInfo>(*stored);
        } catch (const VeltriaSDK::MalformedJson& error) {
            Log::Error("The stored platform account is damaged: {}", error.what());
        }
    }

    Promise<bool, std::string> Login() override {
        bool success = false;
        if (IsSupported()) success = co_await (IsSignedIn() ? CheckCredential() : LogInInteractively());
        co_return {success, success ? userInfo.authorizationCode : ""};
    }

    bool IsSupported() const override { return manager->IsCurrentPlatformSupported(); }
    bool IsSignedIn() const override { return userInfo.userDetectionStatus != 0; }
    std::string GetDisplayName() const override { return IsSignedIn() ? userInfo.displayName : ""; }
    std::string GetTokenId() const override { return IsSignedIn() ? userInfo.idToken : ""; }
    std::string GetUserId() const override { return IsSignedIn() ? userInfo.userId : ""; }

private:
    static void MigrateFromPlainPreferences() {
        if (!PlayerPrefs::HasKey(AUTH_SIWA_USER_INFO_KEY)) return;
        // Writes the new copy before deleting the old one, so a stop between the two steps loses
        // nothing and the next start repeats the move.
        SecureStorage::Set(AUTH_SIWA_USER_INFO_KEY, PlayerPrefs::GetString(AUTH_SIWA_USER_INFO_KEY));
        PlayerPrefs::DeleteKey(AUTH_SIWA_USER_INFO_KEY);
    }

    Promise<bool> LogInInteractively() {
        const std::optional<AppleIdCredential> credential = co_await manager->Login();
        if (!credential) co_return false;
        // Replaces the whole record, which also resets error to empty.
        userInfo = {*credential};
        Store();
        co_return true;
    }

    Promise<bool> CheckCredential() {
        const std::optional<CredentialState> state = co_await manager->GetCredentialState(userInfo);
        if (state == CredentialState::Transferred) co_return co_await RenewCredential();
        if (state == CredentialState::Revoked || state == CredentialState::NotFound) SignOut();
        // With no state the login fails but the stored user stays, so a later attempt can still
        // succeed. After a sign-out this is false as well, since the state was Revoked or
        // NotFound.
        co_return state == CredentialState::Authorized;
    }

    Promise<bool> RenewCredential() {
        const std::optional<AppleIdCredential> credential = co_await manager->QuickLogin();
        if (!credential) co_return false;
        // Copies only the parts that a renewal changes. The email and display name stay as stored,
        // because Apple hands them out only at the first authorization.
        userInfo.userId = credential->userId;
        userInfo.idToken = credential->idToken;
        userInfo.authorizationCode = credential->authorizationCode;
        Store();
        co_return true;
    }

    void Store() const { SecureStorage::Set(AUTH_SIWA_USER_INFO_KEY, VeltriaSDK::ToJsonText(userInfo)); }

    void SignOut() {
        userInfo = {};
        SecureStorage::Delete(AUTH_SIWA_USER_INFO_KEY);
        // Comes last, so listeners that query the service already find the user signed out.
        signOutSocialAccountSignal->Dispatch();
    }

    bool isInitialized = false;
    UserInfo userInfo;
    Inject<IAppleAuthManager> manager;
    Inject<SignOutSocialAccountSignal> signOutSocialAccountSignal;
};

} // namespace

void BindSignInWithAppleService(Injector& injector) {
    injector.Bind<ISignInWithAppleService, SignInWithAppleService>();
}

} // namespace Quorvex
