#pragma once

#include "backend-client/json/Records.h"

/// Lenient conversions between the plain JSON values. Each throws MalformedJson for a value that does not convert.
namespace VeltriaSDK::Convert {

std::int64_t ToLong(const Json& value);
int ToInt(const Json& value);
float ToFloat(const Json& value);
bool ToBoolean(const Json& value);
std::string ToString(const Json& value);

} // namespace VeltriaSDK::Convert
