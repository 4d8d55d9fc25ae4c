#pragma once

#include "core/Promise.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quorvex {

/// One conversation with the support team.
struct SupportRequest {
    std::string id;
    int commentCount = 0;
    int newComments = 0; ///< Known only of a stored request.
};

/// The support desk's own client, with its own screens.
class ISupportDeskSdk {
public:
    virtual ~ISupportDeskSdk() = default;

    Signal<> initialized;
    /// The player asked to leave the support screens.
    Signal<> closed;

    /// The fields, by their id at the desk, go unseen with every request. `initialized` follows.
    virtual void Setup(std::map<std::int64_t, std::string> hiddenFields) = 0;
    virtual void SetAnonymousIdentity(const std::string& email, const std::string& userName) = 0;

    virtual void OpenChat() = 0;
    virtual void CloseScreens() = 0;

    /// Empty when the query fails.
    virtual Promise<std::vector<SupportRequest>> GetAllRequests() = 0;

    // The requests as this device last saw them
    virtual std::optional<SupportRequest> FindStoredRequest(const std::string& id) const = 0;
    virtual void StoreRequest(const SupportRequest& request) = 0;
};

} // namespace Quorvex
