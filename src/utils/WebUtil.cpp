/*
 * Builds POST requests, URL-encoded or multipart, and leaves sending them to the caller.
 */
#include "utils/WebUtil.h"

#include "core/Random.h"

#include <fmt/format.h>

namespace Quorvex::WebUtil {

HttpRequest Post(std::string url, const std::map<std::string, std::string>& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Escaping both sides keeps an "&" or "=" within a value from splitting the form. Fields
        // follow the map's order by name.
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", EscapeUrl(name), EscapeUrl(value));
    }
    return {"POST", std::move(url), {{"Content-Type", "application/x-www-form-urlencoded"}}, std::move(body)};
}

HttpRequest UploadFile(std::string url, std::string_view bytes, std::string_view filename, std::string_view mimeType) {
    // The same boundary must appear in the header and around the part, and must not occur in the
    // bytes, so each upload gets a new one.
    const std::string boundary = Random::UniqueId();
    std::string body = fmt::format("--{0}\r\n"
                                   "Content-Disposition: form-data; name=\"file\"; filename=\"{1}\"\r\n"
                                   "Content-Type: {2}\r\n\r\n"
                                   "{3}\r\n"
                                   "--{0}--\r\n",
                                   boundary, EscapeUrl(filename), mimeType, bytes);
    return {"POST", std::move(url), {{"Content-Type", "multipart/form-data; boundary=" + boundary}}, std::move(body)};
}

} // namespace Quorvex::WebUtil
