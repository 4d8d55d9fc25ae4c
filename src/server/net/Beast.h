#pragma once

#include "wire/Http.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

/// The names that the front's files share, and the request as the sockets read it.
namespace Quorvex::Server::Net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;

using Request = http::request<http::string_body>;

inline Wire::HttpRequest ToWire(Request& request) {
    Wire::HttpRequest wire{
        .method = request.method_string(), .target = request.target(), .body = std::move(request.body())};
    for (const auto& field : request)
        wire.headers.emplace_back(field.name_string(), field.value());
    return wire;
}

} // namespace Quorvex::Server::Net
