#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quorvex {

/// A JSON value (core/Json.h), which the wire only carries.
struct SharedJson;

namespace Wire {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// An HTTP request to the server, or the request that opens a socket.
struct HttpRequest {
    std::string method = "GET";
    std::string target; ///< Path and query, percent-encoded as on the wire.
    Headers headers;
    std::string body;
    /// The caller shares the server's process and takes a call's result as the server made it, not its text.
    bool takesResult = false;

    /// The value of a header; names are compared without regard to case.
    std::optional<std::string> Header(std::string_view name) const {
        const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
        for (const auto& [key, value] : headers) {
            if (std::ranges::equal(key, name, sameLetter)) {
                return value;
            }
        }
        return std::nullopt;
    }
};

/// The server's answer to an HTTP request.
struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    Headers headers = {}; ///< Besides the type and the length.
    /// For a caller that takes results: a call's result, which stands for the body `{"data": result}`, left empty.
    std::shared_ptr<const SharedJson> result = {};
};

} // namespace Wire
} // namespace Quorvex
