#pragma once

#include "platform/net/IHttpClient.h"

#include <map>

/// Web forms as requests for IHttpClient.
namespace Quorvex::WebUtil {

HttpRequest Post(std::string url, const std::map<std::string, std::string>& fields);

/// A form whose one field, "file", holds the bytes.
HttpRequest UploadFile(std::string url, std::string_view bytes, std::string_view filename, std::string_view mimeType);

} // namespace Quorvex::WebUtil
