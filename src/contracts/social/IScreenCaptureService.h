#pragma once

#include "platform/Picture.h"

namespace Quorvex {

/// Captures the screen for sharing.
class IScreenCaptureService {
public:
    virtual ~IScreenCaptureService() = default;

    /// Returns at once; the file is written at the end of the frame.
    virtual void CaptureScreenShot(const Picture& logo = {}) = 0;
};

} // namespace Quorvex
