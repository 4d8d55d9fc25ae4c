#pragma once

#include "contracts/lessons/DownloadableContent.h"
#include "contracts/lessons/IDownloadablesService.h"

#include <map>
#include <optional>
#include <string>

namespace Quorvex {

/// The bundles on offer, and the versions that this device has cached.
class IDownloadablesModel {
public:
    virtual ~IDownloadablesModel() = default;

    std::map<std::string, DownloadableItem> downloadableItems; ///< By short code.

    virtual void Init() = 0;
    virtual BundlePromise Get(const std::string& shortCode, std::optional<ContentType> contentType = std::nullopt) = 0;
    virtual void MarkUpdated(const std::string& shortCode) = 0;
    virtual void PreloadFromCache(const std::string& shortCode, bool preload) = 0;
    virtual bool IsBundleCached(const std::string& shortCode) const = 0;
};

} // namespace Quorvex
