#include "platform/DrawnArt.h"

#include "core/Log.h"
#include "platform/Resources.h"
#include "platform/storage/Files.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>

#include <cstring>

namespace Quorvex::DrawnArt {
namespace {

constexpr char FOLDER[] = "drawn-art";
constexpr std::array<char, 8> MAGIC{'Q', 'V', 'A', 'R', 'T', '0', '0', '1'};

struct Header {
    std::array<char, 8> magic = MAGIC;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint64_t source = 0;
    std::uint64_t pixels = 0;
};

/// A fast digest, eight bytes at a step; it finds damage and changes, not an adversary, who could write the profile
/// anyway.
std::uint64_t Digest(const char* data, std::size_t size) {
    constexpr std::uint64_t PRIME = 0x100000001b3;
    std::uint64_t digest = 0xcbf29ce484222325 ^ size;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= size; at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, sizeof word);
        digest = (digest ^ word) * PRIME;
        digest ^= digest >> 29;
    }
    for (; at < size; ++at)
        digest = (digest ^ static_cast<unsigned char>(data[at])) * PRIME;
    return digest;
}

std::uint64_t DigestOf(const QImage& image) {
    return Digest(reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes()));
}

/// The image that the entry at that path holds, if it is whole and was drawn from that source. Its pixels are read
/// straight into the image, with no buffer of the file's between, and only once the header says that the file holds
/// as many.
QImage Read(const std::filesystem::path& path, std::uint64_t source) {
    QFile file(path);
    Header header;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.read(reinterpret_cast<char*>(&header), sizeof header) != static_cast<qint64>(sizeof header))
        return {};
    const auto bytes = static_cast<qint64>(header.width) * header.height * 4;
    if (header.magic != MAGIC || header.source != source || header.width == 0 || header.height == 0 ||
        file.size() != static_cast<qint64>(sizeof header) + bytes)
        return {};
    QImage image(static_cast<int>(header.width), static_cast<int>(header.height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.sizeInBytes() != bytes ||
        file.read(reinterpret_cast<char*>(image.bits()), bytes) != bytes)
        return {};
    return DigestOf(image) == header.pixels ? image : QImage();
}

std::string Entry(const QImage& image, std::uint64_t source) {
    const Header header{.width = static_cast<std::uint32_t>(image.width()),
                        .height = static_cast<std::uint32_t>(image.height()),
                        .source = source,
                        .pixels = DigestOf(image)};
    std::string entry(reinterpret_cast<const char*>(&header), sizeof header);
    entry.append(reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes()));
    return entry;
}

} // namespace

QImage DrawSvg(const QByteArray& svg, QSize box) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) return {};
    const QSize size = box.isEmpty() ? renderer.defaultSize() : renderer.defaultSize().scaled(box, Qt::KeepAspectRatio);
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QImage Get(const std::string& name, QSize box) {
    const std::string svg = Resources::Read("art/" + name + ".svg");
    const auto draw = [&] { return DrawSvg(QByteArray::fromStdString(svg), box); };
    if (Files::profileFolder.empty()) return draw();

    const std::uint64_t source = Digest(svg.data(), svg.size());
    const auto path = Files::InProfile(FOLDER) / Files::SafeName(fmt::format("{} {}x{}", name, std::max(0, box.width()),
                                                                             std::max(0, box.height())));
    if (QImage image = Read(path, source); !image.isNull()) return image;
    QImage image = draw();
    if (image.isNull()) return image;
    // Without the entry the next start only draws it again.
    try {
        Files::Write(path, Entry(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), source));
    } catch (const std::exception& error) {
        // The log belongs to the game's thread; a worker's failure shows again when the game's thread draws it.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            Log::Warning("The picture {} is not kept: {}", name, error.what());
    }
    return image;
}

} // namespace Quorvex::DrawnArt
