#pragma once

#include "core/Enum.h"
#include "core/Signal.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quorvex {

QUORVEX_ENUM(ContentType, Skins);

QUORVEX_ENUM(ContentDownloadStatus, Started, Completed, Failed, Cancelled);

/// A downloaded bundle of files.
struct AssetBundle {
    std::map<std::string, std::string> files; ///< Name to bytes.
};

/// A bundle that the backend offers, or that the cache holds.
struct DownloadableItem {
    std::string shortCode;
    std::string downloadShortCode; ///< With the platform's suffix.
    std::int64_t size = 0;
    std::int64_t lastModified = 0;             ///< Decides the bundle's version.
    std::shared_ptr<const AssetBundle> bundle; ///< Once loaded in this run.
    bool preloadFromCache = false;             ///< Load it at the next launch.
};

struct DownloadableContentEventSignal : Signal<std::optional<ContentType>, ContentDownloadStatus> {};

} // namespace Quorvex
