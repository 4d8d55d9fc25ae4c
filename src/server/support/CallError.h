#pragma once

#include "wire/Calls.h"

#include <stdexcept>
#include <string>

namespace Quorvex::Server {

/// Ends a request with an error reply. Whatever the request had changed is rolled back.
class CallError : public std::runtime_error {
public:
    CallError(int status, int code, const std::string& text) : std::runtime_error(text), status(status), code(code) {}

    int status;
    int code;
};

inline CallError BadRequest(const std::string& text, int code = Wire::ErrorCode::InvalidRequest) {
    return {400, code, text};
}

inline CallError NotAuthenticated(const std::string& text, int code = Wire::ErrorCode::NotAuthenticated) {
    return {401, code, text};
}

inline CallError NotAllowed(const std::string& text, int code = Wire::ErrorCode::NotAllowed) {
    return {403, code, text};
}

inline CallError NotFound(const std::string& text) {
    return {404, Wire::ErrorCode::NotFound, text};
}

inline CallError TooLarge(const std::string& text) {
    return {413, Wire::ErrorCode::InvalidRequest, text};
}

/// Ends a call with a successful reply that says no, because the client retries every error.
/// Whatever the request had changed is rolled back.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    std::string op; ///< Echoed in the reply.
};

} // namespace Quorvex::Server
