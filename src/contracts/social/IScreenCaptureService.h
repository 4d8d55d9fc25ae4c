#pragma once

#include "core/Promise.h"
#include "platform/Picture.h"

namespace Quorvex {

/// Captures the screen for sharing.
class IScreenCaptureService {
public:
    virtual ~IScreenCaptureService() = default;

    /// Returns at once. The file is written at the end of the first frame on which no dialog is fading over the
    /// screen, and the promise is answered then.
    virtual Promise<> CaptureScreenShot(const Picture& logo = {}) = 0;
};

} // namespace Quorvex
