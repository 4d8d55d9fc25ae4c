#include "platform/qt/Fonts.h"
#include "platform/qt/Runtime.h"

#include <gmock/gmock.h>

namespace Quorvex {
namespace {

using testing::ElementsAreArray;
using testing::IsSupersetOf;

TEST(FontsTest, AScriptsFacesAreRegisteredByTheFirstTextThatNeedsThem) {
    Runtime::Get();
    const auto common = Fonts::Registered();
    EXPECT_THAT(common, IsSupersetOf({"Inter-Regular.otf", "Inter-Bold.otf", "MaterialIcons-Regular.ttf"}));

    struct Case {
        std::string text;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {"Play, 100 ♔ ♞ é ß", {}},
        {"खेलें", {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"}},
        {"नमस्ते", {}},
        {"Hi 🎉", {"NotoColorEmoji.ttf"}},
        {"العب", {"NotoSansArabic-Regular.ttf"}},
    };
    auto expected = common;
    for (const auto& [text, added] : cases) {
        Fonts::Cover(text);
        // An earlier test in the same process may have needed one already.
        for (const auto& file : added)
            if (std::ranges::find(expected, file) == expected.end()) expected.push_back(file);
        EXPECT_THAT(Fonts::Registered(), ElementsAreArray(expected)) << text;
    }
    Fonts::Cover(QString::fromUtf8("🎉 العب खेलें"));
    EXPECT_THAT(Fonts::Registered(), ElementsAreArray(expected));
}

} // namespace
} // namespace Quorvex
