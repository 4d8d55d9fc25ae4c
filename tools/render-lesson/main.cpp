#include "render-lesson/Film.h"
#include "render-lesson/Painter.h"
#include "render-lesson/Script.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QSaveFile>
#include <fmt/format.h>

#include <fstream>

namespace {

using namespace Quorvex::Lessons;

constexpr int FRAME_MS = 40;

std::string Png(const QImage& image) {
    QBuffer buffer;
    if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the cover");
    return buffer.data().toStdString();
}

void Shoot(const Storyboard& storyboard, const Painter& painter, const char* path) {
    Film film(path, Painter::WIDTH, Painter::HEIGHT);
    for (const Shot& shot : storyboard.shots) {
        const int count = shot.isAnimated ? shot.milliseconds / FRAME_MS : 1;
        for (int frame = 1; frame <= count; ++frame)
            film.Add(painter.Paint(shot.scene, frame / (count + 1.0)), shot.milliseconds / count);
    }
    film.Finish();
}

void Save(const char* path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), std::ssize(bytes)) < 0 || !file.commit())
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        fmt::print(stderr, "usage: render-lesson SCRIPT CHESS_SET_FOLDER VIDEO.mp4 COVER.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "default.warning=false"); // It misses a desktop session, which a build does not need.
    const QGuiApplication fonts(argc, argv);
    try {
        std::ifstream script(argv[1]);
        if (!script) throw std::runtime_error("cannot be read");
        const Storyboard storyboard = ReadScript(script);
        const Painter painter(argv[2]);
        Shoot(storyboard, painter, argv[3]);
        Save(argv[4], Png(painter.Paint(storyboard.cover)));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
