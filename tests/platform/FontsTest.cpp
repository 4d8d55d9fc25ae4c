#include "platform/qt/Fonts.h"
#include "core/Log.h"
#include "core/Owner.h"
#include "platform/Application.h"
#include "platform/qt/Runtime.h"
#include "wire/Text.h"

#include <gmock/gmock.h>
#include <private/qfont_p.h>
#include <private/qfontdatabase_p.h>
#include <private/qfontengine_p.h>

#include <QGlyphRun>
#include <QTextLayout>
#include <fontconfig/fontconfig.h>

#include <map>
#include <set>
#include <tuple>

namespace Quorvex {
namespace {

using testing::ElementsAreArray;
using testing::IsSupersetOf;

TEST(FontsTest, AScriptsFacesAreRegisteredByTheFirstTextThatNeedsThem) {
    Runtime::Get();
    const auto common = Fonts::Registered();
    EXPECT_THAT(common, IsSupersetOf({"Inter-Regular.otf", "Inter-Bold.otf", "MaterialIcons-Regular.ttf",
                                      "NotoColorEmoji.ttf"}));

    struct Case {
        std::string text;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        {"Play, 100 ♔ ♞ é ß", {}},
        {"खेलें", {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"}},
        {"नमस्ते", {}},
        {"Hi 🎉", {}},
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
                          {"Noto Sans Symbols2", QFont::Normal, "NotoSansSymbols2-Regular.ttf"},
                          {"Noto Color Emoji", QFont::Normal, "NotoColorEmoji.ttf"}};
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

/// The runs of glyphs of a text as Qt lays it out on one line in the game's commonest face or another.
QList<QGlyphRun> GlyphRuns(const QString& text, const char* family = "Inter") {
    QFont font(family);
    font.setPixelSize(28);
    font.setWeight(QFont::DemiBold);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    return layout.glyphRuns();
}

/// The families of the fonts that draw a text, each with its count of glyphs that the font lacks.
std::vector<std::pair<std::string, int>> Drawn(const QString& text, const char* family = "Inter") {
    std::vector<std::pair<std::string, int>> drawn;
    for (const QGlyphRun& run : GlyphRuns(text, family))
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

TEST(FontsTest, EmojiInANameAreDrawnInColourAndTheLettersAndPiecesAroundThemAsBefore) {
    Runtime::Get();
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, int>> drawn;
        const char* family = "Inter";
    };
    // Symbols that are drawn as text by default stay with the fonts that drew them, though some of them have colour
    // emoji too.
    const Case cases[] = {
        {"😀", {{"Noto Color Emoji", 0}}},
        {"🎉👍🏽👨‍👩‍👧", {{"Noto Color Emoji", 0}}},
        {"Anna 🎉", {{"Noto Color Emoji", 0}, {"Inter", 0}}},
        {"☺♟", {{"DejaVu Sans", 0}}},
        {"☀©", {{"Inter", 0}}},
        {"♔♞", {{"DejaVu Sans", 0}}},
        {"♔♞♟", {{"Noto Sans Symbols2", 0}}, "Noto Sans Symbols2"},
        {"😀", {{"Noto Color Emoji", 0}}, "Noto Sans Symbols2"},
    };
    for (const auto& [text, drawn, family] : cases) {
        const QString name = QString::fromUtf8(text);
        Fonts::Cover(name);
        EXPECT_THAT(Drawn(name, family), testing::UnorderedElementsAreArray(drawn)) << text << " in " << family;
    }
}

/// How many glyphs of the text, laid out in the game's commonest face, each family draws.
std::map<std::string, int> GlyphsFrom(const QString& text) {
    std::map<std::string, int> drawn;
    for (const QGlyphRun& run : GlyphRuns(text)) {
        const std::string family = run.rawFont().familyName().toStdString();
        EXPECT_EQ(run.glyphIndexes().count(0), 0) << text.toStdString() << " in " << family;
        drawn[family] += static_cast<int>(run.glyphIndexes().count());
    }
    return drawn;
}

// Qt looks in the fallbacks that a script's texts have already loaded first: a sans-serif loaded for the letters or
// a piece of a name, which holds outlines of some emoji, drew those grey, and the colour font, once loaded, would draw
// the pieces and other symbols that it also holds. Each process sees these in its own order, so each name is laid out
// with the piece before and after the emoji, and alone with it.
TEST(FontsTest, EveryEmojiInANameIsInColourWhateverScriptComesBeforeIt) {
    Runtime::Get();
    const char* names[] = {"ქართული", "สมชาย", "שחמט", "العب", "नमस्ते", "Анна", "Anna"};
    const char* pieces[] = {"♔", "♞", "♟"};
    for (const char* name : names)
        for (const char* piece : pieces) {
            const QString alone = QString::fromUtf8(name) + " " + QString::fromUtf8(piece);
            Fonts::Cover(alone + QString::fromUtf8("😀"));
            const auto before = GlyphsFrom(alone);
            auto expected = before;
            expected["Noto Color Emoji"] += 3;
            const QString emoji = QString::fromUtf8("😀🎉👍");
            const auto after = alone + emoji;
            const auto first = QString::fromUtf8(name) + emoji + " " + QString::fromUtf8(piece);
            EXPECT_EQ(GlyphsFrom(after), expected) << after.toStdString();
            EXPECT_EQ(GlyphsFrom(first), expected) << first.toStdString();
        }
}

// A line is as high above and below its baseline as the highest of the fonts drawn in it, and a label centres its
// line: a word of Devanagari, drawn from the system's serif or with its face's own deeper line, set the label's
// baseline higher than a label of Latin beside it.
TEST(FontsTest, DevanagariIsDrawnFromTheGamesFaceOnTheLineOfTheLatinFace) {
    Runtime::Get();
    const auto line = [](const QString& text, int pixels, QFont::Weight weight) {
        QFont font("Inter");
        font.setPixelSize(pixels);
        font.setWeight(weight);
        QTextLayout layout(text, font);
        layout.beginLayout();
        const QTextLine made = layout.createLine();
        layout.endLayout();
        std::set<std::string> families;
        for (const QGlyphRun& run : layout.glyphRuns())
            families.insert(run.rawFont().familyName().toStdString());
        return std::tuple{made.ascent(), made.descent(), families};
    };
    for (const int pixels : {13, 18, 22, 28, 37, 64})
        for (const auto weight : {QFont::Medium, QFont::DemiBold, QFont::ExtraBold}) {
            const auto [ascent, descent, unused] = line("Anna 1200", pixels, weight);
            for (const char* text : {"Anna नमस्ते 1200", "नमस्ते", "खेलें 😀", "स्तर 5"}) {
                const QString name = QString::fromUtf8(text);
                Fonts::Cover(name);
                const auto [above, below, families] = line(name, pixels, weight);
                EXPECT_TRUE(families.contains("Noto Sans Devanagari")) << text;
                EXPECT_FALSE(families.contains("Noto Serif Devanagari")) << text;
                // Rounded down to the face's em, which may leave a line of Devanagari alone a 64th of a pixel lower.
                EXPECT_LE(above, ascent) << text << " at " << pixels;
                EXPECT_GE(above, ascent - 0.05) << text << " at " << pixels;
                EXPECT_LE(below, descent) << text << " at " << pixels;
                EXPECT_GE(below, descent - 0.05) << text << " at " << pixels;
                if (families.contains("Inter")) EXPECT_EQ(std::pair(above, below), std::pair(ascent, descent)) << text;
            }
        }
}

TEST(FontsTest, TheCommonFacesAreListedWithTheSystemsFontsAndNotReadByQt) {
    Runtime::Get();
    const auto folder = Application::InstallFolder() / "share" / "fonts" / "common";
    const QStringList families = QFontDatabase::families();
    for (const char* family : {"Inter", "Material Icons", "Noto Sans Symbols2", "Noto Color Emoji"})
        EXPECT_TRUE(families.contains(family)) << family;
    for (const auto& file : Fonts::Registered()) {
        if (!std::filesystem::exists(folder / file)) continue;
        EXPECT_FALSE(QFontDatabasePrivate::instance()->isApplicationFont(QString::fromStdString(folder / file)))
            << file << " was read by Qt at start";
    }
    EXPECT_EQ(std::ranges::count_if(Fonts::Registered(),
                                    [&](const std::string& file) { return std::filesystem::exists(folder / file); }),
              8);
}

/// The file of the font that the settings match with the pattern, and what Qt reads of the match to draw a face.
std::vector<std::string> Matched(FcConfig* config, FcPattern* pattern) {
    std::vector<std::string> read;
    FcResult result = FcResultMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (!match) return read;
    FcChar8* file = nullptr;
    FcPatternGetString(match, FC_FILE, 0, &file);
    read.emplace_back(file ? reinterpret_cast<const char*>(file) : "no file");
    for (const char* setting : {FC_HINT_STYLE, FC_ANTIALIAS, FC_AUTOHINT, FC_LCD_FILTER, FC_RGBA}) {
        FcValue value;
        const bool set = FcPatternGet(match, setting, 0, &value) == FcResultMatch;
        read.push_back(fmt::format("{} {}", setting,
                                   !set                       ? "unset"
                                   : value.type == FcTypeBool ? std::to_string(value.u.b)
                                                              : std::to_string(value.u.i)));
    }
    FcPatternDestroy(match);
    return read;
}

/// What Qt reads of the font settings for a face of the family at the weight, and for each character of the text the
/// family of the first font in its fallbacks that holds it.
std::vector<std::string> WhatQtReads(FcConfig* config, const char* family, int weight, std::string_view text) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, 28);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    // The matched file is the system's copy in one and the game's in the other.
    std::vector<std::string> read = Matched(config, pattern);
    if (!read.empty()) read.erase(read.begin());
    FcResult result = FcResultMatch;
    FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
    Wire::Text::AllCodePoints(text, [&](UChar32 character) {
        std::string from = "none";
        for (int i = 0; sorted && i < sorted->nfont; ++i) {
            FcCharSet* characters = nullptr;
            FcChar8* name = nullptr;
            if (FcPatternGetCharSet(sorted->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch ||
                !FcCharSetHasChar(characters, static_cast<FcChar32>(character)) ||
                FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch)
                continue;
            from = reinterpret_cast<const char*>(name);
            break;
        }
        read.push_back(fmt::format("U+{:04X} {}", static_cast<std::uint32_t>(character), from));
        return true;
    });
    if (sorted) FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return read;
}

TEST(FontsTest, TheGamesOwnFontSettingsDrawAsTheSystemsDo) {
    Runtime::Get();
    FcConfig* system = FcInitLoadConfigAndFonts();
    ASSERT_NE(system, nullptr);
    const std::string names = "Play ไทย ქართ नमस्ते العب שחמט Анна Ελλάδα Հայ አማርኛ ♔♞ ☺ 🎉 👍🏽 ∞ ￼";
    Fonts::Cover(names);
    // The system's copies of the game's faces are hidden from the game, which draws those from its own files.
    const auto games = [](const std::string& read) {
        for (const char* family : {"Inter", "Material Icons", "Noto Sans Symbols2", "Noto Color Emoji",
                                   "Noto Sans Devanagari", "Noto Sans Arabic"})
            if (read.ends_with(std::string(" ") + family)) return true;
        return false;
    };
    for (const char* family : {"Inter", "Material Icons", "Noto Sans Symbols2", "Noto Color Emoji",
                               "Noto Sans Devanagari", "Noto Sans Arabic", "DejaVu Sans", "Noto Sans Hebrew"})
        for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD}) {
            const auto own = WhatQtReads(nullptr, family, weight, names);
            const auto systems = WhatQtReads(system, family, weight, names);
            ASSERT_EQ(own.size(), systems.size());
            for (std::size_t i = 0; i < own.size(); ++i)
                if (!games(systems[i])) EXPECT_EQ(own[i], systems[i]) << family << " " << weight;
        }
    FcConfigDestroy(system);
}

// Qt sets each new size and weight of a face up by asking the settings for the face's family and file.
TEST(FontsTest, EachFaceOfTheGamesFilesIsHintedAsTheGamesSettingsAloneHintIt) {
    Runtime::Get();
    const auto folder = Application::InstallFolder() / "share" / "fonts";
    FcConfig* alone = FcConfigCreate();
    ASSERT_TRUE(FcConfigParseAndLoad(alone, reinterpret_cast<const FcChar8*>((folder / "fonts.conf").c_str()), FcTrue));
    ASSERT_TRUE(FcConfigAppFontAddDir(alone, reinterpret_cast<const FcChar8*>((folder / "common").c_str())));
    const auto asked = [](FcConfig* config, const char* family, const std::string& file, double pixels) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
        FcPatternAddInteger(pattern, FC_INDEX, 0);
        FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        auto read = Matched(config, pattern);
        FcPatternDestroy(pattern);
        return read;
    };
    const std::pair<const char*, const char*> faces[] = {{"Inter", "Inter-Medium.otf"},
                                                         {"Inter", "Inter-SemiBold.otf"},
                                                         {"Inter", "Inter-ExtraBold.otf"},
                                                         {"Material Icons", "MaterialIcons-Regular.ttf"},
                                                         {"Noto Sans Symbols2", "NotoSansSymbols2-Regular.ttf"}};
    for (const auto& [family, name] : faces) {
        const std::string file = folder / "common" / name;
        for (const double pixels : {22.0, 64.0}) {
            const auto own = asked(nullptr, family, file, pixels);
            ASSERT_FALSE(own.empty()) << name;
            EXPECT_EQ(own.front(), file) << name;
            EXPECT_EQ(own, asked(alone, family, file, pixels)) << name << " at " << pixels;
        }
    }
    FcConfigDestroy(alone);
}

} // namespace
} // namespace Quorvex
