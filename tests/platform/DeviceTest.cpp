#include "platform/device/DeviceShell.h"
#include "platform/device/MemoryManager.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

TEST(DeviceShell, OpensNoLocalFileOrProgram) {
    DeviceShell shell;
    for (const auto* url : {"file:///bin/sh", "/bin/sh", "", "https://example.com/terms", "ssh://example.com"}) {
        shell.OpenUrl(url);
    }
    EXPECT_THAT(shell.openedUrls, testing::ElementsAre("https://example.com/terms"));
}

TEST(MemoryManager, ReportsUseAndWarnings) {
    MemoryManager memory;
    EXPECT_THAT(memory.Report(), testing::ContainsRegex("Total Used Memory: [1-9][0-9]* MB\n$"));
    memory.OnLowMemory();
    memory.OnLowMemory();
    EXPECT_THAT(memory.Report(), testing::EndsWith("(2) low memory warning(s)\n"));
}

} // namespace
} // namespace Quorvex
