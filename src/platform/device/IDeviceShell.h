#pragma once

#include <string>
#include <vector>

namespace Quorvex {

/// Hands texts and links to the device's other applications.
class IDeviceShell {
public:
    virtual ~IDeviceShell() = default;

    virtual void CopyToClipboard(const std::string& text) = 0;
    virtual std::string ClipboardText() const = 0;

    /// Opens a web, mail or app-store link. Links can come from a server, so any other kind is refused.
    virtual void OpenUrl(const std::string& url) = 0;

    /// The links accepted so far. Without a display they go nowhere else.
    std::vector<std::string> openedUrls;
};

} // namespace Quorvex
