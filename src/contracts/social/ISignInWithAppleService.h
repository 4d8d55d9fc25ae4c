#pragma once

#include "core/Promise.h"

#include <string>

namespace Quorvex {

/// Sign-in with the platform's account. The texts are empty while nobody is signed in.
class ISignInWithAppleService {
public:
    virtual ~ISignInWithAppleService() = default;

    virtual void Init() = 0;
    virtual Promise<bool, std::string> Login() = 0; ///< Success, authorisation code.
    virtual bool IsSignedIn() const = 0;
    virtual bool IsSupported() const = 0;
    virtual std::string GetDisplayName() const = 0;
    virtual std::string GetTokenId() const = 0;
    virtual std::string GetUserId() const = 0;
};

} // namespace Quorvex
