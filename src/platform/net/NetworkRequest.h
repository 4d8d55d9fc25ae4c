/*
 * Builds the Qt request for an address and its headers, and holds the shared no-network reason.
 */
#pragma once

#include "platform/net/IHttpClient.h"

#include <QNetworkRequest>

// Private to the HTTP and WebSocket clients.

namespace Quorvex {

inline constexpr auto NO_NETWORK = "The network is not reachable";

inline QNetworkRequest MakeNetworkRequest(const std::string& url, const HttpHeaders& headers) {
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    for (const auto& [name, value] : headers) {
        // Line breaks inside a value collapse to one space, so the header stays on one line.
        request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value).simplified());
    }
    return request;
}

} // namespace Quorvex
