#pragma once

#include "contracts/backend/BackendResult.h"
#include "contracts/lessons/DownloadableContent.h"
#include "core/Promise.h"

#include <memory>
#include <optional>
#include <string>

namespace Quorvex {

/// Answers SUCCESS with the bundle, or DOWNLOADABLE_CONTENT_GET_FAILED without one.
using BundlePromise = Promise<BackendResult, std::shared_ptr<const AssetBundle>>;

/// Fetches a bundle from the cache or the backend.
class IDownloadablesService {
public:
    virtual ~IDownloadablesService() = default;

    virtual BundlePromise GetDownloadableContent(const std::string& shortCode,
                                                 std::optional<ContentType> contentType = std::nullopt) = 0;
};

} // namespace Quorvex
