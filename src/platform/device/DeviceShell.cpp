#include "platform/device/DeviceShell.h"

#include "core/Log.h"
#include "platform/device/Display.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace Quorvex {

void DeviceShell::CopyToClipboard(const std::string& text) {
    if (HasDisplay()) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    } else {
        clipboardWithoutDisplay = text;
    }
}

std::string DeviceShell::ClipboardText() const {
    return HasDisplay() ? QGuiApplication::clipboard()->text().toStdString() : clipboardWithoutDisplay;
}

void DeviceShell::OpenUrl(const std::string& url) {
    const QUrl link(QString::fromStdString(url));
    if (!link.isValid() || !QStringList{"https", "http", "mailto", "market"}.contains(link.scheme())) {
        Log::Warning("Refused to open the link {}", url);
        return;
    }
    openedUrls.push_back(url);
    if (HasDisplay() && !QDesktopServices::openUrl(link)) Log::Warning("No application opens the link {}", url);
}

} // namespace Quorvex
