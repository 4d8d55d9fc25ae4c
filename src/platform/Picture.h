#pragma once

#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace Quorvex {

/// A cheap handle to a drawing of assets/art or to pixels made at run time. An empty one stands for "no picture".
class Picture {
public:
    Picture() = default;
    /// By its name below assets/art, without the ending: "Coin", "Flags/DE".
    Picture(std::string artName) : name(std::move(artName)) {}
    Picture(const char* artName) : name(artName) {}

    /// Decodes a PNG, a JPEG or an SVG. Empty when the bytes are none of these.
    static Picture FromBytes(std::string_view bytes);
    static Picture FromImage(const QImage& image);
    /// The window as it looks now.
    static Picture CaptureScreen();

    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Picture& a, const Picture& b) { return a.name == b.name; }

    /// What layouts call it: "image://art/<name>". A run-time picture's name is valid while a handle to it exists.
    const std::string& Name() const { return name; }
    int Width() const;
    int Height() const;
    /// One pixel's colour, as 0xAARRGGBB.
    std::uint32_t Pixel(int x, int y) const;

    std::string ToPng() const;
    std::string ToJpeg(int quality = 85) const;

    Picture Resized(int width, int height) const;
    /// The largest centred square, at that size.
    Picture Square(int size) const;
    /// Shrunk by 2 to the power of `level` and softened.
    Picture Blurred(int level) const;

    /// Drawn to fit the box, or at its own size when the box is empty. For the platform layer.
    QImage Render(int width = 0, int height = 0) const;

private:
    struct Content;
    static Picture Register(Content content);

    std::string name;
    std::shared_ptr<const Content> content;
};

} // namespace Quorvex
