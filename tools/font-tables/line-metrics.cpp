// line-metrics REFERENCE IN OUT: copies a font with the line's height above and below the baseline that the
// reference font gives, in proportion to each one's em, rounded down.
//
// Qt lays a line out as high as the highest of the fonts drawn in it, and a run of a script that the text's face
// lacks is drawn from a fallback: a label with a word of Devanagari was taller than one of Latin, and where labels
// are centred, its baseline higher. The game's Devanagari faces take the Latin face's line, and a line that holds
// both is as high as one of Latin alone.
#include "FontTables.h"

#include <cstdio>

namespace {

using namespace Quorvex::FontTables;

struct Lines {
    double ascent;
    double descent;
};

std::uint16_t Em(const Bytes& font) {
    return Read16(font, Table(font, "head") + 18);
}

/// The line that Qt reads from the font: the typographic values where the font says to use them, and otherwise
/// the values for the system's clipping.
Lines LinesOf(const Bytes& font) {
    const std::size_t os2 = Table(font, "OS/2");
    const double em = Em(font);
    const bool typographic = Read16(font, os2 + 62) & 0x80;
    const auto ascent = static_cast<std::int16_t>(Read16(font, os2 + (typographic ? 68 : 74)));
    const auto descent = static_cast<std::int16_t>(Read16(font, os2 + (typographic ? 70 : 76)));
    return {ascent / em, (typographic ? -descent : descent) / em};
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::fprintf(stderr, "usage: line-metrics REFERENCE IN OUT\n");
        return 2;
    }
    const Lines reference = LinesOf(ReadFont(argv[1]));
    Bytes font = ReadFont(argv[2]);
    const double em = Em(font);
    const auto ascent = static_cast<std::int16_t>(reference.ascent * em);
    const auto descent = static_cast<std::int16_t>(reference.descent * em);
    // The horizontal header, then the typographic and the clipping values of the OS/2 table, all without a gap.
    const std::size_t hhea = Table(font, "hhea");
    Write16(font, hhea + 4, static_cast<std::uint16_t>(ascent));
    Write16(font, hhea + 6, static_cast<std::uint16_t>(-descent));
    Write16(font, hhea + 8, 0);
    const std::size_t os2 = Table(font, "OS/2");
    Write16(font, os2 + 68, static_cast<std::uint16_t>(ascent));
    Write16(font, os2 + 70, static_cast<std::uint16_t>(-descent));
    Write16(font, os2 + 72, 0);
    Write16(font, os2 + 74, static_cast<std::uint16_t>(ascent));
    Write16(font, os2 + 76, static_cast<std::uint16_t>(descent));
    WriteFont(font, argv[3]);
    std::printf("%s: ascent %d, descent %d of %d\n", argv[3], ascent, descent, static_cast<int>(em));
    return 0;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "line-metrics: %s\n", fault.what());
    return 1;
}
