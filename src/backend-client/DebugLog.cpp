/*
 * Sends messages to the logger that was set, or else to the process's log, and hides credentials
 * in texts meant for it. Msg masks nothing itself, so callers pass server data through MaskLinks
 * or MaskCredentials beforehand.
 */
#include "backend-client/DebugLog.h"

#include "backend-client/json/Records.h"
#include "core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace VeltriaSDK::DebugLog {
namespace {

constexpr std::size_t MaxCharacters = 10'000;
constexpr std::string_view Mask = "***";

// "parameters" and "TestDevices" are JSON texts with device ids inside.
constexpr std::string_view SecretKeys[] = {"token",           "accessToken", "sessionTicket", "deviceId",
                                           "androidDeviceId", "iosDeviceId", "parameters",    "TestDevices"};

Logger currentLogger;

// Counts the bytes that begin a UTF-8 character and cuts just before the first one over the limit,
// so no character is split. The result points into the caller's text.
std::string_view FirstCharacters(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuesCharacter = (text[i] & 0xC0) == 0x80;
        if (!continuesCharacter && ++characters > MaxCharacters) return text.substr(0, i);
    }
    return text;
}

void MaskInPlace(Json& json) {
    if (json.is_string()) json = MaskLinks(json.get<std::string>());
    if (!json.is_structured()) return;
    for (auto member = json.begin(); member != json.end(); ++member) {
        // The object test must come first, as key() throws for array elements. A secret key's
        // value is replaced whole, whatever its type.
        if (json.is_object() && std::ranges::count(SecretKeys, member.key()) > 0) {
            *member = Mask;
        } else {
            MaskInPlace(*member);
        }
    }
}

} // namespace

void SetLogger(Logger logger) {
    currentLogger = std::move(logger);
}

bool Heard() {
    return currentLogger || Quorvex::Log::Heard(Quorvex::LogType::Log);
}

void Msg(const std::string& message, const std::string& color) {
    if (currentLogger) return currentLogger(message, color);
    Quorvex::Log::Info("<color={}>{}</color>", color, FirstCharacters(message));
}

void VLMsg(const std::string& message, const std::string& color) {
    Msg("VL: " + message, color);
}

// A question mark starts a query only after a slash, and a space or quote ends it: "GET /a?x=1 ok"
// becomes "GET /a?*** ok", while "Why? yes" is unchanged.
std::string MaskLinks(std::string text) {
    if (text.find('?') == std::string::npos) return text;
    std::string masked;
    bool inAddress = false;
    bool inQuery = false;
    for (const char letter : text) {
        if (letter == ' ' || letter == '"') inAddress = inQuery = false;
        if (inQuery) continue;
        masked += letter;
        inAddress = inAddress || letter == '/';
        inQuery = inAddress && letter == '?';
        if (inQuery) masked += Mask;
    }
    return masked;
}

std::string MaskCredentials(const Json& json) {
    Json masked = json;
    MaskInPlace(masked);
    return DumpJson(masked);
}

} // namespace VeltriaSDK::DebugLog
