#include "platform/qt/Fonts.h"
#include "core/Log.h"
#include "core/Owner.h"
#include "platform/Application.h"
#include "platform/qt/Runtime.h"

#include <gmock/gmock.h>
#include <private/qfont_p.h>
#include <private/qfontdatabase_p.h>
#include <private/qfontengine_p.h>

#include <QGlyphRun>
#include <QTextLayout>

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

/// Checks that the game's faces are drawn from its own files.
void ExpectTheGamesOwnFaces() {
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

TEST(FontsTest, TextAndIconsAreDrawnFromTheGamesOwnFilesWhereTheSystemHasCopiesToo) {
    Runtime::Get();
    ExpectTheGamesOwnFaces();
}

TEST(FontsTest, WhereTheSystemsFontSettingsCannotBeReadTheGameStartsOnTheFontLibrarysDefaults) {
    std::vector<std::string> warnings;
    Owner logger;
    logger.Listen(Log::Written(), [&](LogType type, const std::string& message) {
        if (type == LogType::Warning) warnings.push_back(message);
    });
    const auto missing = std::filesystem::temp_directory_path() / "no-such-folder" / "fonts.conf";
    qputenv("FONTCONFIG_FILE", QByteArray::fromStdString(missing.string()));
    Runtime::Get();
    qunsetenv("FONTCONFIG_FILE");
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("font settings could not be read")));
    ExpectTheGamesOwnFaces();
}

/// The families of the fonts that draw a text as Qt lays it out in the game's commonest face, each with its count of
/// glyphs that the font lacks.
std::vector<std::pair<std::string, int>> Drawn(const QString& text) {
    QFont font("Inter");
    font.setPixelSize(28);
    font.setWeight(QFont::DemiBold);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::vector<std::pair<std::string, int>> drawn;
    for (const QGlyphRun& run : layout.glyphRuns())
        drawn.emplace_back(run.rawFont().familyName().toStdString(), run.glyphIndexes().count(0));
    return drawn;
}

TEST(FontsTest, PlayersNamesInEveryScriptAreDrawnWithoutMissingCharacters) {
    Runtime::Get();
    const char* names[] = {"ไทย สมชาย", "ქართული",  "नमस्ते", "العب",          "שחמט",  "Анна",
                           "Ελλάδα",    "Հայաստան", "አማርኛ", "♔♕♖♗♘♙ ♚♛♜♝♞♟", "🎉👍😀"};
    for (const char* name : names) {
        const QString text = QString::fromUtf8(name);
        Fonts::Cover(text);
        const auto drawn = Drawn(text);
        EXPECT_FALSE(drawn.empty()) << name;
        for (const auto& [family, missing] : drawn)
            EXPECT_EQ(missing, 0) << name << " in " << family;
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
