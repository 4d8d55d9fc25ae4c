#pragma once

#include "core/Promise.h"

#include <optional>
#include <string>

namespace Quorvex {

/// The ad before a game.
class IPreGameAdsService {
public:
    virtual ~IPreGameAdsService() = default;

    /// Answers when the ad has ended or none is to be shown. Friend and computer games pass no action code.
    virtual Promise<> ShowPreGameAd(const std::optional<std::string>& actionCode = std::nullopt) = 0;
};

} // namespace Quorvex
