/*
 * Asks Qt or the system afresh for each fact about the device, except the id, which is made once
 * and then kept in PlayerPrefs.
 */
#include "platform/device/EngineInfo.h"

#include "platform/storage/PlayerPrefs.h"

#include <QDateTime>
#include <QLocale>
#include <QSysInfo>
#include <QTimeZone>
#include <QUuid>

#include <unistd.h>

namespace Quorvex::EngineInfo {

// The id signs a guest in, so it comes from the system's entropy and not from the game's seedable generator.
std::string DeviceId() {
    constexpr auto KEY = "device_id";
    std::string id = PlayerPrefs::GetString(KEY);
    if (id.empty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        PlayerPrefs::SetString(KEY, id);
    }
    return id;
}

std::string DeviceModel() {
    return (QSysInfo::kernelType() + " " + QSysInfo::currentCpuArchitecture()).toStdString();
}

std::string OperatingSystem() {
    return QSysInfo::prettyProductName().toStdString();
}

int SystemMemoryMegabytes() {
    // Multiplied in 64 bits, since the byte count overflows an int: 2,097,152 pages of 4096 bytes
    // give 8192.
    return static_cast<int>(std::int64_t{sysconf(_SC_PHYS_PAGES)} * sysconf(_SC_PAGESIZE) / (1024 * 1024));
}

std::string CountryCode() {
    const QString code = QLocale::territoryToCode(QLocale::system().territory());
    // An unknown territory gives an empty code and Latin America "419"; the length check turns
    // both into "US".
    return code.size() == 2 ? code.toStdString() : "US";
}

bool Is64Bit() {
    // The architecture is the processor's, so the word size is what rules out a 32-bit process on
    // "arm64".
    return QSysInfo::currentCpuArchitecture().contains("arm", Qt::CaseInsensitive) && QSysInfo::WordSize == 64;
}

int BaseUtcOffsetMinutes() {
    return QTimeZone::systemTimeZone().standardTimeOffset(QDateTime::currentDateTimeUtc()) / 60;
}

} // namespace Quorvex::EngineInfo
