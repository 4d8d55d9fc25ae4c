#pragma once

#include "core/Enum.h"
#include "core/Promise.h"
#include "platform/Picture.h"

#include <optional>
#include <string>

namespace Quorvex {

QUORVEX_ENUM(FacebookResult, SUCCESS, FAILURE, CANCELLED);

/// Sign-in with the social network, and its users' names and pictures.
class IFacebookService {
public:
    virtual ~IFacebookService() = default;

    virtual Promise<FacebookResult> Init() = 0;
    virtual bool IsInitialized() const = 0;
    virtual Promise<FacebookResult, std::string> Auth() = 0; ///< Answers with the access token.
    virtual void LogOut() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual std::optional<std::string> GetFacebookId() const = 0;
    virtual std::optional<std::string> GetAccessToken() const = 0;
    virtual Promise<FacebookResult, std::string> GetSocialName() = 0;
    /// Answers with the picture and the player id that was given.
    virtual Promise<FacebookResult, Picture, std::string> GetSocialPic(const std::string& facebookUserId,
                                                                       const std::string& playerId) = 0;
};

} // namespace Quorvex
