#include "utils/Flags.h"

#include <gtest/gtest.h>

namespace Quorvex {
namespace {

TEST(Flags, NamesListedCountriesOnly) {
    EXPECT_EQ(Flags::GetCountry("US"), "USA");
    EXPECT_EQ(Flags::GetCountry("ZW"), "Zimbabwe");
    for (const auto* code : {"us", "BH", ""})
        EXPECT_EQ(Flags::GetCountry(code), "Unknown") << code;
}

TEST(Flags, AnotherPlayersTextCannotChooseAnyOtherPicture) {
    EXPECT_EQ(Flags::GetFlag("BH"), "Flags/BH");
    for (const auto* code : {"", "QQ", "de", "./DE", "../Flags/DE"}) {
        EXPECT_EQ(Flags::GetFlag(code), "Flags/_Unknown") << code;
    }
}

} // namespace
} // namespace Quorvex
