#include "render-lesson/Mp4.h"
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
constexpr int JPEG_QUALITY = 78;

std::string Encode(const QImage& image, const char* format, int quality = -1) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality)) throw std::runtime_error(fmt::format("cannot encode {}", format));
    return buffer.data().toStdString();
}

std::string Film(const Storyboard& storyboard, const Painter& painter) {
    std::vector<Frame> frames;
    for (const Shot& shot : storyboard.shots) {
        const int count = shot.isAnimated ? shot.milliseconds / FRAME_MS : 1;
        for (int frame = 1; frame <= count; ++frame) {
            const QImage picture = painter.Paint(shot.scene, frame / (count + 1.0));
            frames.push_back({Encode(picture, "JPEG", JPEG_QUALITY), shot.milliseconds / count});
        }
    }
    return WriteMp4(frames, Painter::WIDTH, Painter::HEIGHT);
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
        Save(argv[3], Film(storyboard, painter));
        Save(argv[4], Encode(painter.Paint(storyboard.cover), "PNG"));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
