/*
 * Turns a lesson's script into a video, a PNG cover and a list of timed captions. The translations
 * are loaded first because reading the script depends on them: the function from Reader checks
 * each caption's fit in every language and returns the length that decides how long it stays up.
 * The finished storyboard then feeds the painter and the film. Failures travel as exceptions to
 * main, which prints them after the script's path.
 */
#include "render-lesson/Film.h"
#include "render-lesson/Painter.h"
#include "render-lesson/Script.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QSaveFile>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace Quorvex::Lessons;

constexpr int FRAME_MS = 40;

// As the lesson player sets its captions: four lines of the body type on a card in a phone's column, both with margins.
constexpr int CAPTION_WIDTH = 960 - 4 * 32;
constexpr int CAPTION_SIZE = 36;
constexpr int CAPTION_LINES = 4;
constexpr char CAPTION_TABLE[] = "LessonCaptionsTable.txt";

using Table = std::map<std::string, QString>;

/// Each language's captions of one lesson, from its folder of string tables: "<lesson>.<number> = <text>".
std::map<std::string, Table> ReadTranslations(const std::filesystem::path& strings, const std::string& lesson) {
    std::map<std::string, Table> languages;
    for (const auto& folder : std::filesystem::directory_iterator(strings)) {
        const std::string language = folder.path().filename().string();
        if (!folder.is_directory() || language == "en") continue; // English is the script's own.
        std::ifstream file(folder.path() / CAPTION_TABLE);
        if (!file) throw std::runtime_error(fmt::format("{} has no {}", language, CAPTION_TABLE));
        // Creates the table even if no line below matches, so a language without this lesson is
        // reported instead of passed over.
        Table& table = languages[language];
        for (std::string line; std::getline(file, line);) {
            const auto split = line.find(" = ");
            // The added dot keeps a lesson called "fork" from taking the lines of "forks". The
            // split is at the first " = ", so a later one stays in the text.
            if (line.starts_with('#') || split == line.npos || !line.starts_with(lesson + ".")) continue;
            table[line.substr(0, split)] = QString::fromStdString(line.substr(split + 3));
        }
    }
    return languages;
}

// Keys count from 1 but captions from 0, so index 0 of "fork" gives "fork.1".
std::string KeyOf(const std::string& lesson, std::size_t index) {
    return fmt::format("{}.{}", lesson, index + 1);
}

/// Whether a caption is too long for the player in one language.
void RequireFit(const QString& text, const std::string& language) {
    QFont font("Inter");
    font.setPixelSize(CAPTION_SIZE);
    font.setWeight(QFont::Medium);
    const QFontMetrics metrics(font);
    // Text wraps at 832 pixels; the height of 1 << 20 is only ample room, so the box's height is
    // what the wrapped lines need.
    const QRect box = metrics.boundingRect(QRect(0, 0, CAPTION_WIDTH, 1 << 20), Qt::TextWordWrap, text);
    if (box.height() > CAPTION_LINES * metrics.lineSpacing())
        throw std::runtime_error(fmt::format("in {}, this caption is longer than {} lines: {}", language, CAPTION_LINES,
                                             text.toStdString()));
}

/// Checks each caption in every language, and gives the letters of its longest version.
ReadingLength Reader(const std::string& lesson, const std::map<std::string, Table>& languages) {
    // Captures by reference: the lesson's name and the tables must outlive the returned function,
    // as main's locals do.
    return [&lesson, &languages](std::size_t index, const std::string& english) {
        const QString original = QString::fromStdString(english);
        RequireFit(original, "en");
        qsizetype letters = original.size();
        for (const auto& [language, table] : languages) {
            const auto found = table.find(KeyOf(lesson, index));
            if (found == table.end())
                throw std::runtime_error(
                    fmt::format("{} has no {} in {}", language, KeyOf(lesson, index), CAPTION_TABLE));
            RequireFit(found->second, language);
            letters = std::max(letters, found->second.size());
        }
        return static_cast<int>(letters);
    };
}

/// One caption a line: where it starts, in milliseconds, and its English text.
std::string CaptionsFile(const Storyboard& storyboard) {
    std::string text;
    for (const Caption& caption : storyboard.captions)
        text += fmt::format("{} {}\n", caption.startMs, caption.text);
    return text;
}

std::string Png(const QImage& image) {
    QBuffer buffer;
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the cover");
    return buffer.data().toStdString();
}

// A still shot is one frame for its whole duration. An animated one of 400 ms becomes 10 frames of
// 40 ms, painted at 1/11 to 10/11 of the movement, so neither end position is repeated from the
// shots around it.
void Shoot(const Storyboard& storyboard, const Painter& painter, const char* path) {
    Film film(path, Painter::WIDTH, Painter::HEIGHT);
    for (const Shot& shot : storyboard.shots) {
        const int count = shot.isAnimated ? shot.milliseconds / FRAME_MS : 1;
        for (int frame = 1; frame <= count; ++frame)
            film.Add(painter.Paint(shot.scene, frame / (count + 1.0)), shot.milliseconds / count);
    }
    film.Finish();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an earlier file intact.
void Save(const char* path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), std::ssize(bytes)) < 0 || !file.commit())
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        fmt::print(stderr,
                   "usage: render-lesson SCRIPT CHESS_SET_FOLDER STRINGS_FOLDER VIDEO.mp4 COVER.png CAPTIONS\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // It misses a desktop session, which a build does not need.
    // Must exist before ReadScript, whose caption check measures fonts, and after the platform
    // variable, which Qt reads on start.
    const QGuiApplication fonts(argc, argv);
    try {
        std::ifstream script(argv[1]);
        if (!script) throw std::runtime_error("cannot be read");
        const std::string lesson = std::filesystem::path(argv[1]).stem().string();
        const auto languages = ReadTranslations(argv[3], lesson);
        const Storyboard storyboard = ReadScript(script, Reader(lesson, languages));
        // Reader has already required a translation for each caption it was given, so this catches
        // surplus ones, such as a sixth entry for a script with five captions.
        for (const auto& [language, table] : languages)
            if (table.size() != storyboard.captions.size())
                throw std::runtime_error(fmt::format("{} has {} captions of the lesson in {}, and the script {}",
                                                     language, table.size(), CAPTION_TABLE,
                                                     storyboard.captions.size()));
        const Painter painter(argv[2]);
        Shoot(storyboard, painter, argv[4]);
        Save(argv[5], Png(painter.Paint(storyboard.cover)));
        Save(argv[6], CaptionsFile(storyboard));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
