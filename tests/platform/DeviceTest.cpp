/*
 * Covers four separate parts of the device layer: which addresses are opened, when reminders are
 * saved, how a logo is stamped on a screenshot, and what the memory report says. The tests share
 * no objects, but the tray's one leaves its file in the profile folder.
 */
#include "core/Clock.h"
#include "core/Json.h"
#include "platform/device/DeviceShell.h"
#include "platform/device/LogoStamp.h"
#include "platform/device/MemoryManager.h"
#include "platform/notifications/NotificationTray.h"
#include "platform/storage/Files.h"

#include <QImage>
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

// Handing the reminders over at a pause schedules them one by one.
TEST(NotificationTray, WhatAFrameScheduledIsWrittenOnceAtItsEndOrAsTheTrayCloses) {
    // Counts the entries in the file itself, not in the tray; no file counts as 0.
    const auto saved = [] {
        const auto text = Files::Read(Files::InProfile("notification-tray.json"));
        return text ? Json::parse(*text).size() : 0;
    };
    {
        NotificationTray tray;
        // The latest possible time keeps the reminders from falling due during the test.
        for (const char* title : {"a", "b", "c"})
            tray.Schedule({.title = title, .fireTime = std::numeric_limits<std::int64_t>::max()});
        EXPECT_EQ(saved(), 0U);
        // Ends the frame without moving the time, which sets off the delayed write.
        Clock::Advance(0);
        EXPECT_EQ(saved(), 3U);

        // No frame ends after this one, so only the tray's destructor can write it.
        tray.Schedule({.title = "d", .fireTime = std::numeric_limits<std::int64_t>::max()});
    }
    EXPECT_EQ(saved(), 4U);
    EXPECT_EQ(NotificationTray().Entries().size(), 4U);
}

TEST(LogoStamp, TheLogoCoversNothingOfTheScreenAndThePictureKeepsItsSize) {
    QImage screen(700, 1400, QImage::Format_ARGB32);
    screen.fill(Qt::darkBlue);
    // A button in the top left corner, where the logo goes.
    for (int y = 40; y < 80; ++y)
        for (int x = 20; x < 60; ++x)
            screen.setPixelColor(x, y, Qt::red);
    QImage logo(100, 100, QImage::Format_ARGB32);
    logo.fill(Qt::green);

    const QImage stamped = StampLogo(Picture::FromImage(screen), Picture::FromImage(logo)).Render();
    ASSERT_EQ(stamped.size(), screen.size());
    int red = 0, green = 0;
    for (int y = 0; y < stamped.height(); ++y)
        for (int x = 0; x < stamped.width(); ++x) {
            // Adds 1 for a clearly red pixel; the limits leave out those blended with the blue
            // around the button when the picture shrinks.
            red += stamped.pixelColor(x, y).red() > 200 && stamped.pixelColor(x, y).green() < 50;
            green += stamped.pixelColor(x, y) == QColor(Qt::green);
        }
    // The button had 1600 pixels and may lose up to a quarter, so more than 1200 must remain. The
    // logo likewise needs more than 7500 of its 10'000.
    EXPECT_GT(red, 40 * 40 * 3 / 4) << "the button shows, a little smaller";
    EXPECT_GT(green, 100 * 100 * 3 / 4);
}

TEST(MemoryManager, ReportsUseAndWarnings) {
    MemoryManager memory;
    // The pattern ends the report after this line, so no warnings are mentioned before the first
    // one. At least 1 MB must be reported.
    EXPECT_THAT(memory.Report(), testing::ContainsRegex("Total Used Memory: [1-9][0-9]* MB\n$"));
    memory.OnLowMemory();
    memory.OnLowMemory();
    EXPECT_THAT(memory.Report(), testing::EndsWith("(2) low memory warning(s)\n"));
}

} // namespace
} // namespace Quorvex
