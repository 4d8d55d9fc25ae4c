#pragma once

#include "contracts/backend/BackendResult.h"
#include "core/Promise.h"
#include "platform/Picture.h"

#include <string>

namespace Quorvex {

/// Downloads the pictures that players have uploaded.
class IProfilePicService {
public:
    virtual ~IProfilePicService() = default;

    /// Answers with the picture and the player id that was given.
    virtual Promise<BackendResult, Picture, std::string> GetProfilePic(const std::string& playerId,
                                                                       const std::string& uploadedPicId) = 0;
};

} // namespace Quorvex
