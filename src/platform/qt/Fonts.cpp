#include "platform/qt/Fonts.h"

#include "core/Log.h"
#include "platform/Application.h"
#include "wire/Text.h"

#include <QFontDatabase>
#include <fontconfig/fontconfig.h>
#include <unicode/uset.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>

namespace Quorvex::Fonts {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

/// A set of faces that is registered when a text first needs one of its characters.
struct Script {
    std::vector<Range> ranges;
    std::vector<const char*> files;
    bool registered = false;

    bool Needs(char32_t character) const {
        for (const auto& range : ranges)
            if (character >= range.first && character <= range.last) return true;
        return false;
    }
};

/// The colour emoji are among them, without the symbols that are drawn as text (`tools/font-tables`): the fallbacks
/// of a text of the game's face that has emoji are made once for its script, and must hold them from the start.
constexpr const char* COMMON[] = {
    "Inter-Regular.otf",   "Inter-Medium.otf",          "Inter-SemiBold.otf",           "Inter-Bold.otf",
    "Inter-ExtraBold.otf", "MaterialIcons-Regular.ttf", "NotoSansSymbols2-Regular.ttf", "NotoColorEmoji.ttf"};

/// The families whose system copies are hidden.
constexpr const char* FAMILIES[] = {
    "Inter", "Material Icons", "Noto Sans Symbols2", "Noto Color Emoji", "Noto Sans Devanagari", "Noto Sans Arabic"};

std::array<Script, 2>& Scripts() {
    static std::array<Script, 2> scripts = {{
        {{{0x0900, 0x097F}, {0x1CD0, 0x1CFF}, {0xA8E0, 0xA8FF}},
         {"NotoSansDevanagari-Regular.ttf", "NotoSansDevanagari-Bold.ttf"}},
        {{{0x0600, 0x06FF}, {0x0750, 0x077F}, {0x08A0, 0x08FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}},
         {"NotoSansArabic-Regular.ttf"}},
    }};
    return scripts;
}

std::vector<std::string>& RegisteredFiles() {
    static std::vector<std::string> files;
    return files;
}

std::filesystem::path Folder() {
    return Application::InstallFolder() / "share" / "fonts";
}

/// The common faces that the font settings list from their folder, found by `HideSystemCopies`.
std::set<std::string>& Listed() {
    static std::set<std::string> files;
    return files;
}

void Register(const std::filesystem::path& path) {
    RegisteredFiles().push_back(path.filename().string());
    if (QFontDatabase::addApplicationFont(QString::fromStdString(path)) < 0)
        Log::Fault(fmt::format("The font {} does not load", path.string()));
}

std::string Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

void Cover(char32_t character) {
    if (character < 0x0600) return;
    for (auto& script : Scripts()) {
        if (script.registered || !script.Needs(character)) continue;
        script.registered = true;
        for (const char* file : script.files)
            Register(Folder() / file);
    }
}

/// Whether the environment names the font settings to read, which the game then reads as any program would.
bool NamedByEnvironment() {
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

/// Font settings read from the file, or from the system's file where none is named, and the files that either
/// includes; null where they cannot be read or are not `usable`.
FcConfig* Settings(const std::filesystem::path* file, bool (*usable)(FcConfig*)) {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    const auto* name = file ? reinterpret_cast<const FcChar8*>(file->c_str()) : nullptr;
    if (FcConfigParseAndLoad(config, name, FcTrue) && usable(config)) return config;
    FcConfigDestroy(config);
    return nullptr;
}

/// The game's own font settings, installed with its fonts (`assets/fonts.conf` says what they keep of the system's
/// and why). Null where they cannot be read or name no font folder that this system has.
FcConfig* OwnSettings() {
    const auto file = Folder() / "fonts.conf";
    return Settings(&file, [](FcConfig* config) {
        bool found = false;
        FcStrList* folders = FcConfigGetFontDirs(config);
        std::error_code unused;
        while (FcChar8* folder = folders && !found ? FcStrListNext(folders) : nullptr)
            found = std::filesystem::is_directory(reinterpret_cast<const char*>(folder), unused);
        if (folders) FcStrListDone(folders);
        return found;
    });
}

/// The system's font settings, read from their file and the files that it includes. The font library's own start
/// would then also read every rule file that the system offers to choose from, only to note what each describes;
/// that reading, of a hundred-odd files, costs about as much as the settings themselves and changes nothing drawn.
/// Null where the settings cannot be read or name no folder for the fonts' caches, where the library's start puts
/// defaults of its own in their place.
FcConfig* SystemSettings() {
    return Settings(nullptr, [](FcConfig* config) {
        FcStrList* caches = FcConfigGetCacheDirs(config);
        const bool cached = caches && FcStrListNext(caches);
        if (caches) FcStrListDone(caches);
        return cached;
    });
}

/// Why the rule could not be made, said by `RegisterCommon` on the main thread, since the rules are set on another.
std::string& EmojiFault() {
    static std::string fault;
    return fault;
}

/// A rule that puts the colour emoji first among the fallbacks of the game's face, in every script, and names its
/// Devanagari face among them, which the sort would otherwise rank below the system's serif. Qt looks for a character
/// that a text's face lacks in the fallbacks that it has already loaded for the text's script first, by their own
/// character maps, and asks the font settings only about the others: a sans-serif loaded for Georgian letters or a
/// chess piece would draw the outlines of the emoji that it holds. The colour font holds no symbol that is drawn as
/// text by default, such as a chess piece or a smile (`tools/font-tables`), which comes from the same font as before.
/// It is bound strongly, since a weak family ranks below the fonts of the script's language.
/// A run of Devanagari is laid out in that face, and its emoji come from its fallbacks.
constexpr const char* FALLBACKS =
    R"(<match target="pattern"><test name="family"><string>Inter</string></test>)"
    R"(<edit name="family" mode="append" binding="strong"><string>Noto Color Emoji</string></edit>)"
    R"(<edit name="family" mode="append_last"><string>Noto Sans Devanagari</string></edit></match>)"
    R"(<match target="pattern"><test name="family"><string>Noto Sans Devanagari</string></test>)"
    R"(<edit name="family" mode="append" binding="strong"><string>Noto Color Emoji</string></edit></match>)";

/// A rule that takes the characters drawn as emoji by default out of every monochrome font's characters as Qt asks
/// about a fallback, so that an emoji in a text of another face comes from the colour font and not from an earlier
/// one that has not been loaded yet. Qt reads a fallback's characters from the match that these rules prepare, while
/// the fallbacks' order comes from a sort that they do not touch.
std::string EmojiFromTheColourFont() {
    UErrorCode status = U_ZERO_ERROR;
    USet* emoji = uset_openEmpty();
    uset_applyIntPropertyValue(emoji, UCHAR_EMOJI_PRESENTATION, 1, &status);
    std::string ranges;
    for (int32_t i = 0; U_SUCCESS(status) && i < uset_getItemCount(emoji); ++i) {
        UChar32 first = 0;
        UChar32 last = 0;
        if (uset_getItem(emoji, i, &first, &last, nullptr, 0, &status) == 0 && U_SUCCESS(status))
            ranges += fmt::format("<range><int>{}</int><int>{}</int></range>", first, last);
    }
    uset_close(emoji);
    if (U_FAILURE(status) || ranges.empty()) {
        EmojiFault() = fmt::format("The emoji's characters are not known ({}): emoji may be drawn without colour",
                                   u_errorName(status));
        return {};
    }
    return R"(<match target="font"><test name="color"><bool>false</bool></test>)"
           R"(<edit name="charset" mode="assign"><minus><name>charset</name><charset>)" +
           ranges + "</charset></minus></edit></match>";
}

} // namespace

Rules HideSystemCopies() {
    const auto common = Folder() / "common";
    // The common faces come in with the system's fonts, from the font settings' cache of their folder, so that a start
    // reads none of their files. They are let in by their paths past the rules that hide the system's copies.
    std::string rules = R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">)";
    rules += fmt::format("<fontconfig><dir>{}</dir><selectfont><acceptfont>", Escaped(common.string()));
    for (const char* file : COMMON)
        rules += fmt::format(R"(<pattern><patelt name="file"><string>{}</string></patelt></pattern>)",
                             Escaped((common / file).string()));
    rules += "</acceptfont><rejectfont>";
    for (const char* family : FAMILIES)
        rules += fmt::format(R"(<pattern><patelt name="family"><string>{}</string></patelt></pattern>)", family);
    rules += "</rejectfont></selectfont>";
    // Qt asks the font settings how to hint each new size and weight of a face by a match over all the system's
    // fonts, naming the face by its file, which the match ranks above everything else. Each font compared costs most
    // for the family list and the languages that the rules add to the question, which cannot change the answer for a
    // face of the game's own files, so they are left out of its question.
    rules += fmt::format(R"(<match target="pattern"><test name="file" compare="contains"><string>{}/</string></test>)"
                         R"(<edit name="family" mode="delete_all"/><edit name="lang" mode="delete_all"/></match>)",
                         Escaped(common.string()));
    rules += FALLBACKS + EmojiFromTheColourFont() + "</fontconfig>";

    Rules chosen = NamedByEnvironment() ? Rules::OnTheEnvironments : Rules::OnTheGamesOwn;
    FcConfig* config = chosen == Rules::OnTheGamesOwn ? OwnSettings() : nullptr;
    if (!config) {
        if (chosen == Rules::OnTheGamesOwn) chosen = Rules::OnTheSystems;
        config = SystemSettings();
    }
    if (!config) {
        chosen = Rules::OnTheLibrarysDefaults;
        config = FcInitLoadConfig();
    }
    const bool loaded =
        config && FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(rules.c_str()), FcTrue) &&
        FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
    if (loaded) {
        const std::string folder = common.string() + '/';
        const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            const std::string_view path(reinterpret_cast<const char*>(file));
            if (path.starts_with(folder)) Listed().emplace(path.substr(folder.size()));
        }
    }
    // The current configuration holds a reference of its own.
    if (config) FcConfigDestroy(config);
    return loaded ? chosen : Rules::NotSet;
}

void RegisterCommon() {
    if (!EmojiFault().empty()) Log::Warning("{}", EmojiFault());
    // A face that the font settings could not list, Qt reads itself.
    for (const char* file : COMMON) {
        if (Listed().contains(file))
            RegisteredFiles().emplace_back(file);
        else
            Register(Folder() / "common" / file);
    }
}

void Cover(std::string_view utf8) {
    Wire::Text::AllCodePoints(utf8, [](UChar32 character) {
        if (character >= 0) Cover(static_cast<char32_t>(character));
        return true;
    });
}

void Cover(const QString& text) {
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar unit = text[at];
        if (unit.unicode() < 0x0600) continue;
        const bool paired = unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        Cover(paired ? QChar::surrogateToUcs4(unit, text[++at]) : char32_t{unit.unicode()});
    }
}

std::vector<std::string> Registered() {
    return RegisteredFiles();
}

} // namespace Quorvex::Fonts
