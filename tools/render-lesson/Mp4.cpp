/*
 * Builds an MP4 file in memory by nesting boxes, each a string made of a size, a four-letter type
 * and its content. WriteMp4 joins the brand, the index from Movie and the JPEG data, in that
 * order. The index must state where the data begins, yet stands before it, so Movie runs twice:
 * once to measure, once with the real offset.
 */
#include "render-lesson/Mp4.h"

#include <cstdint>

namespace Quorvex::Lessons {
namespace {

// One tick is a millisecond, so frame durations go into the index unconverted.
constexpr std::int64_t TICKS_PER_SECOND = 1000;
constexpr std::int64_t ONE = 0x10000; ///< In 16.16 fixed point.
constexpr std::int64_t TRACK_ID = 1;

// Keeps only the low bytes of each value: ONE in four bytes gives 00 01 00 00, and -1 in two gives
// FF FF.
std::string BigEndian(std::initializer_list<std::int64_t> values, int bytesEach) {
    std::string bytes;
    for (const std::int64_t value : values)
        for (int shift = 8 * (bytesEach - 1); shift >= 0; shift -= 8)
            bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::string Words(std::initializer_list<std::int64_t> values) {
    return BigEndian(values, 4);
}

std::string Shorts(std::initializer_list<std::int64_t> values) {
    return BigEndian(values, 2);
}

std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}

// The size counts its own four bytes and the type's four, so an empty box says 8. It is a 32-bit
// field, which bounds the content.
std::string Box(const char* type, const std::string& content) {
    return Words({8 + std::ssize(content)}) + type + content;
}

/// A box that begins with a version, here always 0, and flags.
std::string FullBox(const char* type, const std::string& content, int flags = 0) {
    // Version and flags share one word, the version in its top byte, so flags below 0x1000000
    // leave it 0.
    return Box(type, Words({flags}) + content);
}

std::string IdentityMatrix() {
    // The matrix's last column has 30 fractional bits instead of 16, hence the shift for its 1.
    return Words({ONE, 0, 0, 0, ONE, 0, 0, 0, ONE << 14});
}

/// All frames lie in one chunk, which begins at that offset of the file.
std::string SampleTable(const std::vector<Frame>& frames, int width, int height, std::int64_t offset) {
    constexpr int DPI = 72, DEPTH = 24, NO_PALETTE = -1;
    const std::int64_t count = std::ssize(frames);
    std::string durations, sizes;
    for (const Frame& frame : frames) {
        // A run of one frame with its duration; the number of runs therefore equals the number of
        // frames.
        durations += Words({1, frame.milliseconds});
        sizes += Words({std::ssize(frame.jpeg)});
    }
    const std::string format = Zeros(6) + Shorts({1}) + Zeros(16) + Shorts({width, height}) +
                               Words({DPI * ONE, DPI * ONE, 0}) + Shorts({1}) + Zeros(32) + Shorts({DEPTH, NO_PALETTE});
    return Box("stbl", FullBox("stsd", Words({1}) + Box("jpeg", format)) + FullBox("stts", Words({count}) + durations) +
                           FullBox("stsc", Words({1, 1, count, 1})) + FullBox("stsz", Words({0, count}) + sizes) +
                           FullBox("stco", Words({1, offset})));
}

std::string Movie(const std::vector<Frame>& frames, int width, int height, std::int64_t offset) {
    constexpr int ENABLED_IN_MOVIE = 3, IN_THIS_FILE = 1, NO_LANGUAGE = 0x55C4;
    std::int64_t duration = 0;
    for (const Frame& frame : frames)
        duration += frame.milliseconds;
    // Creation and change times, left at 0, then the time scale and duration. "mvhd" and "mdhd"
    // both begin with these four words.
    const std::string times = Words({0, 0, TICKS_PER_SECOND, duration});

    const std::string source = Box("dinf", FullBox("dref", Words({1}) + FullBox("url ", "", IN_THIS_FILE)));
    const std::string media =
        FullBox("mdhd", times + Shorts({NO_LANGUAGE, 0})) + FullBox("hdlr", Zeros(4) + "vide" + Zeros(13)) +
        Box("minf", FullBox("vmhd", Zeros(8), 1) + source + SampleTable(frames, width, height, offset));
    const std::string track =
        Words({0, 0, TRACK_ID, 0, duration}) + Zeros(16) + IdentityMatrix() + Words({width * ONE, height * ONE});
    const std::string header = times + Words({ONE}) + Zeros(12) + IdentityMatrix() + Zeros(24) + Words({TRACK_ID + 1});
    return Box("moov",
               FullBox("mvhd", header) + Box("trak", FullBox("tkhd", track, ENABLED_IN_MOVIE) + Box("mdia", media)));
}

} // namespace

std::string WriteMp4(const std::vector<Frame>& frames, int width, int height) {
    std::string pictures;
    for (const Frame& frame : frames)
        pictures += frame.jpeg;

    // The index comes first, so that a film starts before all of it has arrived.
    const std::string brand = Box("ftyp", "isom" + Zeros(4) + "isom");
    // The offset takes four bytes whatever its value, so measuring with 0 gives the final length.
    // The empty "mdat" adds its 8-byte header: with a brand of 20 bytes and an index of 1000, the
    // first picture starts at 1028.
    const std::int64_t offset = std::ssize(brand + Movie(frames, width, height, 0) + Box("mdat", ""));
    return brand + Movie(frames, width, height, offset) + Box("mdat", pictures);
}

} // namespace Quorvex::Lessons
