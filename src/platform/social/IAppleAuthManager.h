#pragma once

#include "core/Promise.h"

#include <optional>
#include <string>

namespace Quorvex {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

/// A user as the platform's account service vouches for them.
struct AppleIdCredential {
    std::string userId;
    std::string email;
    std::string displayName;
    std::string idToken;
    std::string authorizationCode;
    int userDetectionStatus = 0; ///< 0 unsupported, 1 unknown, 2 likely a real person.
};

/// The platform's account sign-in. An absent answer is an error or a cancellation.
class IAppleAuthManager {
public:
    virtual ~IAppleAuthManager() = default;

    virtual bool IsCurrentPlatformSupported() const = 0;
    virtual Promise<std::optional<CredentialState>> GetCredentialState(AppleIdCredential credential) = 0;
    virtual Promise<std::optional<AppleIdCredential>> Login() = 0;
    /// Renews the id and the tokens of a known user; the name and the e-mail address may be missing.
    virtual Promise<std::optional<AppleIdCredential>> QuickLogin() = 0;
};

} // namespace Quorvex
