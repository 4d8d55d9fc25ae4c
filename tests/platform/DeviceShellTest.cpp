/*
 * Checks that of five addresses only the https one is opened; the file, bare path, empty and ssh
 * ones leave no trace.
 */
#include "platform/device/DeviceShell.h"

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

} // namespace
} // namespace Quorvex
