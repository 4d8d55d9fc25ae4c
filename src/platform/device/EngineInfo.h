#pragma once

#include <string>

/// What the device says about itself.
namespace Quorvex::EngineInfo {

/// Made once for each profile folder, so that two profiles on one machine are two players.
std::string DeviceId();

std::string DeviceModel();
std::string OperatingSystem();
int SystemMemoryMegabytes();
/// The upper-case two-letter code of the device's region, or "US" when it has none.
std::string CountryCode();
/// True for a 64-bit process on an ARM processor.
bool Is64Bit();
/// The time zone's offset from UTC without daylight saving.
int BaseUtcOffsetMinutes();

} // namespace Quorvex::EngineInfo
