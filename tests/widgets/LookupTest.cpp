/*
 * Checks two lookups that must cope with bad input: colour text falls back to a default colour,
 * and picture keys give either art that exists or an empty picture.
 */
#include "platform/Resources.h"
#include "widgets/Colors.h"
#include "widgets/Sprites.h"

#include <gtest/gtest.h>

namespace Quorvex {

TEST(ColorsTest, ParsesHexAndFallsBackToWhite) {
    // Three or four digits are doubled, so `abc8` reads as AABBCC with alpha 0x88. Six or eight
    // are taken as they are, and the `#` is optional. Any other length tried here, or a letter
    // beyond f, gives the default colour.
    const std::pair<const char*, Color> cases[] = {{"3c3c3c", Color::Rgb(0x3C3C3C)},
                                                   {"#3C3C3C", Color::Rgb(0x3C3C3C)},
                                                   {"#3c3c3c80", Color::Rgb(0x3C3C3C, 128 / 255.f)},
                                                   {"#abc", Color::Rgb(0xAABBCC)},
                                                   {"ABC", Color::Rgb(0xAABBCC)},
                                                   {"#abc8", Color::Rgb(0xAABBCC, 0x88 / 255.f)},
                                                   {"#ab", {}},
                                                   {"#abcde", {}},
                                                   {"", {}},
                                                   {"3c3c3z", {}},
                                                   {"3c3c3c3c3c", {}}};
    for (const auto& [text, color] : cases)
        EXPECT_EQ(Colors::Parse(text), color) << text;
    EXPECT_EQ(Colors::GetColorString("won", Colors::GREEN), "<color=#5CBA2DFF>won</color>");
}

TEST(SpritesTest, KnownKeysHaveArtAndOthersHaveNone) {
    // Numbers out of the ordinary, such as a mood of -1, must still lead to a picture that exists.
    for (const Picture& picture :
         {Sprites::StoreIcon("CoinPack4"), Sprites::StoreIcon("SkinRoyal"), Sprites::Chest("epic", true),
          Sprites::Mood(8), Sprites::Mood(-1), Sprites::CPUAvatar(10), Sprites::League(6), Sprites::LikeIcon(99),
          Sprites::Flag("DE")})
        EXPECT_TRUE(Resources::HasPicture(picture.Name())) << picture.Name();
    // A flag's key must not climb out of its folder to reach other art.
    for (const Picture& picture : {Sprites::StoreIcon("Nothing"), Sprites::Flag(""), Sprites::Flag("../Coin")})
        EXPECT_FALSE(picture);
}

} // namespace Quorvex
