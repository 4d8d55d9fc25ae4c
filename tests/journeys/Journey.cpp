#include "journeys/Journey.h"

#include "platform/device/EngineInfo.h"
#include "platform/storage/Files.h"

namespace Quorvex {

void Journey::Launch() {
    Driver::Launch({.profile = Files::profileFolder, .server = server});
}

std::string Journey::PlayerId() {
    return server->AccountOf(EngineInfo::DeviceId());
}

void Journey::Look(const std::string& name) {
    const char* folder = std::getenv("QUORVEX_SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Shot(std::filesystem::path(folder) / (name + ".png"));
}

void Journey::TearDown() {
    if (HasFailure()) Look(std::string("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    Quit();
    SetNetwork(true);
    Strings::Select(0);
}

} // namespace Quorvex
