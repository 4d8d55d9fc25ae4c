#pragma once

#include "platform/device/IDeviceShell.h"

namespace Quorvex {

/// The desktop's clipboard, browser and mail program.
class DeviceShell : public IDeviceShell {
public:
    void CopyToClipboard(const std::string& text) override;
    std::string ClipboardText() const override;
    void OpenUrl(const std::string& url) override;

private:
    std::string clipboardWithoutDisplay;
};

} // namespace Quorvex
