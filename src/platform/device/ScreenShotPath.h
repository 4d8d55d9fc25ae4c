#pragma once

#include "platform/storage/Files.h"

namespace Quorvex::ScreenShotPath {

/// Where the picture to be shared is written.
inline std::filesystem::path GetScreenCapturePath() {
    return Files::InProfile("ShareScreenShot.png");
}

} // namespace Quorvex::ScreenShotPath
