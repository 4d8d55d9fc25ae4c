/*
 * Checks against the kernel's table of this process's memory that pages of the resource packs can
 * be given back and read again unchanged.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Quorvex {
namespace {

/// The kilobytes of the packs that are mapped into the process, as the kernel counts them.
int ResidentPackKilobytes() {
    std::ifstream table("/proc/self/smaps");
    int kilobytes = 0;
    bool isPack = false;
    for (std::string line; std::getline(table, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        // A mapping's heading starts with an address range, without a colon, while the figures
        // below it start with names such as "Rss:". So isPack holds from one heading to the next.
        if (!first.ends_with(':')) {
            isPack = line.ends_with(".rcc");
        } else if (isPack && first == "Rss:") {
            int size = 0;
            words >> size;
            kilobytes += size;
        }
    }
    return kilobytes;
}

std::string ReadAllSounds() {
    std::string all;
    for (const auto& name : Resources::List("sounds"))
        all += Resources::Read("sounds/" + name);
    return all;
}

TEST(Resources, GivingThePagesBackUnmapsWhatWasReadAndLosesNothing) {
    const std::string sounds = ReadAllSounds();
    ASSERT_GT(sounds.size(), 1'000'000U);
    const int read = ResidentPackKilobytes();
    ASSERT_GT(read, 1000);

    Resources::GiveBackPages();
    EXPECT_LT(ResidentPackKilobytes(), read / 10);

    // Reading again after the unmapping must bring the same bytes.
    EXPECT_EQ(ReadAllSounds(), sounds);
}

} // namespace
} // namespace Quorvex
