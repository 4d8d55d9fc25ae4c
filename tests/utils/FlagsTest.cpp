/*
 * Checks that country codes turn into names in the selected language and into picture paths, with
 * a fixed fallback for codes that are not listed.
 */
#include "utils/Flags.h"

#include <gtest/gtest.h>
#include <tuple>

namespace Quorvex {
namespace {

TEST(Flags, NamesListedCountriesOnlyInTheChosenLanguage) {
    EXPECT_EQ(Flags::GetCountry("US").Text(), "USA");
    EXPECT_EQ(Flags::GetCountry("ZW").Text(), "Zimbabwe");
    for (const auto* code : {"us", "BH", "IR", ""})
        EXPECT_EQ(Flags::GetCountry(code).Text(), "Unknown") << code;

    // Made once, before the loop changes the language: the name is looked up when Text() is
    // called, not here.
    const LocalizedText germany = Flags::GetCountry("DE");
    for (const auto& [language, name, unknown] : {std::tuple{7, "Германия", "Неизвестно"},
                                                  {1, "Almanya", "Bilinmiyor"},
                                                  {3, "Alemanha", "Desconhecido"},
                                                  {2, "जर्मनी", "अज्ञात"}}) {
        Strings::Select(language);
        EXPECT_EQ(germany.Text(), name) << language;
        EXPECT_EQ(Flags::GetCountry("IR").Text(), unknown) << language;
    }
    // The selection is global, so it goes back to 0 for the tests that run later.
    Strings::Select(0);
    EXPECT_EQ(germany.Text(), "Germany");
}

TEST(Flags, AnotherPlayersTextCannotChooseAnyOtherPicture) {
    EXPECT_EQ(Flags::GetFlag("BH"), "Flags/BH");
    // The lookup is exact: a lower-case code or a path around a listed one gets the fallback, and
    // never becomes part of the path.
    for (const auto* code : {"", "QQ", "de", "./DE", "../Flags/DE"}) {
        EXPECT_EQ(Flags::GetFlag(code), "Flags/_Unknown") << code;
    }
}

} // namespace
} // namespace Quorvex
