#pragma once

#include "contracts/backend/BackendResult.h"
#include "core/Promise.h"

#include <string>

namespace Quorvex {

/// Turns a video's address into a signed link that is valid for a while.
class IAWSService {
public:
    virtual ~IAWSService() = default;

    virtual Promise<BackendResult, std::string>
    GetSignedUrl(const std::string& unsignedUrl) = 0; ///< The link counts only with SUCCESS.
};

} // namespace Quorvex
