/*
 * Passes text and links to the desktop through Qt, or when headless keeps them in memory, where
 * copied text can still be read back.
 */
#include "platform/device/DeviceShell.h"

#include "core/Log.h"
#include "platform/Application.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace Quorvex {

void DeviceShell::CopyToClipboard(const std::string& text) {
    if (Application::IsHeadless()) {
        clipboardWithoutDisplay = text;
    } else {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
}

std::string DeviceShell::ClipboardText() const {
    return Application::IsHeadless() ? clipboardWithoutDisplay : QGuiApplication::clipboard()->text().toStdString();
}

void DeviceShell::OpenUrl(const std::string& url) {
    const QUrl link(QString::fromStdString(url));
    if (!link.isValid() || !QStringList{"https", "http", "mailto", "market"}.contains(link.scheme())) {
        Log::Warning("Refused to open the link {}", url);
        return;
    }
    // Recorded before the hand-over, so a link that no application opens is listed too.
    openedUrls.push_back(url);
    if (Application::IsHeadless()) return;
    if (!QDesktopServices::openUrl(link)) Log::Warning("No application opens the link {}", url);
}

} // namespace Quorvex
