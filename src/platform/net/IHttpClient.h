#pragma once

#include "core/Json.h"
#include "core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quorvex {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers = {};
    std::string body = {};
    /// The request fails when nothing has moved for this long.
    double timeoutSeconds = 30;
    /// A longer reply is cut off as it arrives and fails as a network error.
    std::optional<std::size_t> maxReplyBytes = {};
    /// The request fails when it has not finished in this long from its sending, however its bytes trickle in.
    std::optional<double> deadlineSeconds = {};
    /// A file rather than a call: it waits while calls go first, and travels in parts, between which calls go.
    bool isDownload = false;
};

struct HttpResponse {
    int status = 0; // 0 when no answer came
    std::string body = {};
    std::optional<std::string> networkError = {};
    /// A call's result from a server in this process, which stands for the body `{"data": result}`, left empty.
    std::shared_ptr<const SharedJson> result = {};

    bool IsSuccess() const { return !networkError && status >= 200 && status < 300; }
};

/// Sends HTTP requests. Each is answered exactly once, and always on a later frame.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    virtual Promise<HttpResponse> Send(HttpRequest request) = 0;

    Promise<HttpResponse> Get(std::string url, HttpHeaders headers = {}) {
        return Send({.url = std::move(url), .headers = std::move(headers)});
    }
};

/// Percent-encodes a text for use as a query value.
std::string EscapeUrl(std::string_view text);

} // namespace Quorvex
