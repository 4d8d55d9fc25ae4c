#include "platform/qt/Fonts.h"
#include "platform/Application.h"
#include "platform/qt/Runtime.h"

#include <gmock/gmock.h>
#include <private/qfont_p.h>
#include <private/qfontengine_p.h>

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

TEST(FontsTest, TextAndIconsAreDrawnFromTheGamesOwnFilesWhereTheSystemHasCopiesToo) {
    Runtime::Get();
    const auto folder = QString::fromStdString((Application::InstallFolder() / "share" / "fonts").string());
    const std::pair<const char*, QFont::Weight> faces[] = {{"Inter", QFont::Normal},
                                                           {"Inter", QFont::Medium},
                                                           {"Inter", QFont::DemiBold},
                                                           {"Inter", QFont::Bold},
                                                           {"Inter", QFont::ExtraBold},
                                                           {"Material Icons", QFont::Normal},
                                                           {"Noto Sans Symbols 2", QFont::Normal}};
    for (const auto& [family, weight] : faces) {
        QFont font(family);
        font.setPixelSize(37);
        font.setWeight(weight);
        QFontEngine* engine = QFontPrivate::get(font)->engineForScript(QChar::Script_Common);
        ASSERT_NE(engine, nullptr);
        if (engine->type() == QFontEngine::Multi) {
            auto* multi = static_cast<QFontEngineMulti*>(engine);
            multi->ensureEngineAt(0);
            engine = multi->engine(0);
        }
        const QString file = QString::fromUtf8(engine->faceId().filename);
        EXPECT_TRUE(file.startsWith(folder)) << family << " " << weight << " comes from " << file.toStdString();
    }
}

} // namespace
} // namespace Quorvex
