#pragma once

#include "core/Json.h"

#include <functional>
#include <string>

/// The library's log. Whatever came from or goes to the server passes through one of the masks first.
namespace VeltriaSDK::DebugLog {

inline constexpr char defaultMsgColor[] = "white";

using Logger = std::function<void(const std::string& message, const std::string& color)>;

/// An empty logger brings back the default, which writes the first 10,000 characters to the process's log.
void SetLogger(Logger logger);

/// Whether a message would be written anywhere: to the logger set, or to a process's log that prints it or is heard.
/// A text made only for the log, such as a masked reply, is made only then.
bool Heard();

void Msg(const std::string& message, const std::string& color = defaultMsgColor);
/// With the prefix "VL: ".
void VLMsg(const std::string& message, const std::string& color = defaultMsgColor);

/// The text without the queries of the addresses in it, which hold signatures and tokens.
std::string MaskLinks(std::string text);
/// JSON text without tokens, tickets, device ids and the queries of addresses.
std::string MaskCredentials(const Quorvex::Json& json);

} // namespace VeltriaSDK::DebugLog
