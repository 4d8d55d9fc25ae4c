#include "platform/qt/Fonts.h"
#include "platform/Application.h"
#include "platform/qt/Runtime.h"

#include <gmock/gmock.h>
#include <private/qfont_p.h>
#include <private/qfontdatabase_p.h>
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
    struct Face {
        const char* family;
        QFont::Weight weight;
        const char* file;
    };
    const Face faces[] = {{"Inter", QFont::Normal, "Inter-Regular.otf"},
                          {"Inter", QFont::Medium, "Inter-Medium.otf"},
                          {"Inter", QFont::DemiBold, "Inter-SemiBold.otf"},
                          {"Inter", QFont::Bold, "Inter-Bold.otf"},
                          {"Inter", QFont::ExtraBold, "Inter-ExtraBold.otf"},
                          {"Material Icons", QFont::Normal, "MaterialIcons-Regular.ttf"},
                          {"Noto Sans Symbols2", QFont::Normal, "NotoSansSymbols2-Regular.ttf"}};
    for (const auto& [family, weight, name] : faces) {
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
        EXPECT_TRUE(file.startsWith(folder) && file.endsWith(name))
            << family << " " << weight << " comes from " << file.toStdString();
    }
}

TEST(FontsTest, TheCommonFacesAreListedWithTheSystemsFontsAndNotReadByQt) {
    Runtime::Get();
    const auto folder = Application::InstallFolder() / "share" / "fonts" / "common";
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Inter", "Material Icons", "Noto Sans Symbols2"})
        EXPECT_TRUE(families.contains(family)) << family;
    for (const auto& file : Fonts::Registered()) {
        if (!std::filesystem::exists(folder / file)) continue;
        EXPECT_FALSE(QFontDatabasePrivate::instance()->isApplicationFont(QString::fromStdString(folder / file)))
            << file << " was read by Qt at start";
    }
    EXPECT_EQ(std::ranges::count_if(Fonts::Registered(),
                                    [&](const std::string& file) { return std::filesystem::exists(folder / file); }),
              7);
}

} // namespace
} // namespace Quorvex
