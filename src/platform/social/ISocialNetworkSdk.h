#pragma once

#include "platform/net/IHttpClient.h"

namespace Quorvex {

struct SocialAccessToken {
    std::string tokenString;
    std::string userId;
};

/// The social network's own client. Its login lasts from one launch to the next.
class ISocialNetworkSdk {
public:
    virtual ~ISocialNetworkSdk() = default;

    bool isInitialized = false;
    std::optional<SocialAccessToken> currentAccessToken; ///< Present while a user is logged in.

    /// `isInitialized` then tells whether it worked.
    virtual Promise<> Init() = 0;
    /// Answers whether the user cancelled; `currentAccessToken` tells whether it worked.
    virtual Promise<bool> LogInWithReadPermissions(std::vector<std::string> permissions) = 0;
    virtual void LogOut() = 0;

    /// A GET of the graph, in the user's name unless the query names an access token.
    virtual Promise<HttpResponse> Graph(const std::string& pathAndQuery) = 0;
    /// The app's id, "|" and its client token: what public data is read with while nobody is logged in.
    virtual std::string AppAccessToken() const = 0;
};

} // namespace Quorvex
