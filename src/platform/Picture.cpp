/*
 * Gives Picture handles their pixels. A name that starts with "@" stands for content made at run
 * time and is looked up in a shared table, while any other name is a drawing that DrawnArt
 * supplies. Every reading method goes through Render, and the methods that change a picture render
 * it, work on the pixels and register the result as a new picture, so that content never changes
 * once registered.
 */
#include "platform/Picture.h"

#include "platform/DrawnArt.h"
#include "platform/qt/Runtime.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace Quorvex {

struct Picture::Content {
    QImage pixels;
    QByteArray svg;

    // Weak, so that only the handles keep the content alive and a name stops working when the last
    // of them goes.
    static inline std::map<std::string, std::weak_ptr<const Content>> byName;
};

namespace {

std::string Encode(const QImage& image, const char* format, int quality) {
    QBuffer buffer;
    if (!image.save(&buffer, format, quality)) throw std::runtime_error("The picture cannot be encoded");
    return buffer.data().toStdString();
}

QImage Smooth(const QImage& image, QSize size) {
    return image.scaled(size.expandedTo({1, 1}), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

Picture Picture::Register(Content content) {
    static int count = 0;
    std::erase_if(Content::byName, [](const auto& entry) { return entry.second.expired(); });
    Picture picture(fmt::format("@{}", ++count));
    picture.content = std::make_shared<const Content>(std::move(content));
    Content::byName[picture.name] = picture.content;
    return picture;
}

// SVG text is kept as it is and drawn anew for each box; other data is decoded once, here.
Picture Picture::FromBytes(std::string_view bytes) {
    Runtime::Get();
    QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (data.startsWith("<svg") || data.startsWith("<?xml"))
        return QSvgRenderer(data).isValid() ? Register({.svg = data}) : Picture();

    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return FromImage(reader.read());
}

Picture Picture::FromImage(const QImage& image) {
    return image.isNull() ? Picture() : Register({.pixels = image});
}

Picture Picture::CaptureScreen() {
    return FromImage(Runtime::Get().window.grabWindow());
}

int Picture::Width() const {
    return Render().width();
}

int Picture::Height() const {
    return Render().height();
}

std::uint32_t Picture::Pixel(int x, int y) const {
    return Render().pixel(x, y);
}

std::string Picture::ToPng() const {
    return Encode(Render(), "PNG", -1);
}

std::string Picture::ToJpeg(int quality) const {
    return Encode(Render(), "JPEG", quality);
}

Picture Picture::Resized(int width, int height) const {
    return FromImage(Smooth(Render(), {width, height}));
}

Picture Picture::Square(int size) const {
    const QImage image = Render();
    const int side = std::min(image.width(), image.height());
    return FromImage(
        Smooth(image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side), {size, size}));
}

// A 256x128 picture at level 3 goes down to 16x8 and back up to 32x16, which softens it. Smooth
// keeps each side at least 1, however high the level.
Picture Picture::Blurred(int level) const {
    const QImage image = Render();
    const QSize size(image.width() >> level, image.height() >> level);
    return FromImage(Smooth(Smooth(image, size / 2), size));
}

QImage Picture::Render(int width, int height) const {
    Runtime::Get();
    const QSize box(width, height);
    if (name.empty()) return {};
    if (!name.starts_with('@')) return DrawnArt::Get(name, box);

    const auto entry = Content::byName.find(name);
    const auto made = entry == Content::byName.end() ? nullptr : entry->second.lock();
    if (!made) return {};
    if (made->pixels.isNull()) return DrawnArt::DrawSvg(made->svg, box);
    // The result covers the box and is never enlarged: 400x200 pixels become 200x100 for a 100x100
    // box, but stay 400x200 for a 500x500 one.
    const QSize fitted = made->pixels.size().scaled(box, Qt::KeepAspectRatioByExpanding);
    return box.isEmpty() || fitted.width() >= made->pixels.width() ? made->pixels : Smooth(made->pixels, fitted);
}

} // namespace Quorvex
