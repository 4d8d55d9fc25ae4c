#pragma once

#include <map>
#include <memory>
#include <string>

class QImage;

namespace Quorvex::Lessons {

/// A silent H.264 film in an MP4 file. Each picture lasts its own time, so a still costs one picture; a key frame at
/// least every two seconds of motion keeps any moment quick to seek.
class Film {
public:
    Film(const std::string& path, int width, int height);
    ~Film();

    void Add(const QImage& picture, int milliseconds);
    /// Writes what the encoder still holds and moves the file into place. Without it, no file is left.
    void Finish();

private:
    struct Codec;

    void Drain(bool isLast);

    std::string path;
    std::unique_ptr<Codec> codec;
    std::map<std::int64_t, std::int64_t> durations; ///< By start, both in milliseconds.
    std::int64_t elapsed = 0;
};

} // namespace Quorvex::Lessons
