#pragma once

#include "backend-client/Veltria.h"
#include "core/Injector.h"
#include "platform/scene/View.h"

namespace Quorvex {

/// An account at our server's identity provider, which stands in for the social network and the platform.
struct Identity {
    std::string token;
    std::string userId;
    std::string name;
    std::string device; ///< The server's mark of this device, for the next sign-in to the name.
};

class IdentityDialog;

/// Asks the player for a name and a password until the server accepts them or the player gives up.
class IdentityProvider : public Owner {
public:
    /// `provider` is "facebook" or "apple". The answer is absent when the player gives up.
    Promise<std::optional<Identity>> SignIn(const std::string& provider);

    IdentityProvider();
    ~IdentityProvider() override;

private:
    Routine Submit(std::string provider);
    void Finish(std::optional<Identity> identity);

    ViewPtr<IdentityDialog> dialog;
    Promise<std::optional<Identity>> answer;
    Inject<VeltriaSDK::Veltria> veltria;
};

} // namespace Quorvex
