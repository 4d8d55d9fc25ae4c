// emoji-font IN OUT: copies a colour emoji font, keeping in its character map only the characters drawn as emoji by
// default and those that join them into sequences (the joiner, the variation selector, the keycap and the tags).
//
// Qt looks for a character that a face lacks in the fallbacks that it has loaded before it asks the font settings
// about the others, and those answer from the face's own character map. A colour font that also maps the symbols
// drawn as text, such as a chess piece or a suit, would draw them in colour once an emoji had loaded it, and so
// could not be put ahead of the monochrome fonts that hold outlines of some emoji. Without those symbols it can.
#include "FontTables.h"

#include <unicode/uchar.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <tuple>
#include <vector>

namespace {

using namespace Quorvex::FontTables;

bool Kept(UChar32 character) {
    return u_hasBinaryProperty(character, UCHAR_EMOJI_PRESENTATION) || character == 0x200D || character == 0x20E3 ||
           character == 0xFE0F || (character >= 0xE0020 && character <= 0xE007F);
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fprintf(stderr, "usage: emoji-font IN OUT\n");
        return 2;
    }
    Bytes font = ReadFont(argv[1]);

    const std::size_t record = Record(font, "cmap");
    const std::size_t cmap = Read32(font, record + 8);
    // The characters of the 32-bit subtable, and the variation sequences' subtable as it is.
    std::map<std::uint32_t, std::uint32_t> glyphs;
    Bytes sequences;
    const std::uint16_t subtables = Read16(font, cmap + 2);
    for (std::size_t i = 0; i < subtables; ++i) {
        const std::size_t entry = cmap + 4 + 8 * i;
        const std::size_t table = cmap + Read32(font, entry + 4);
        const std::uint16_t format = Read16(font, table);
        if (format == 12 && glyphs.empty()) {
            const std::uint32_t groups = Read32(font, table + 12);
            for (std::size_t g = 0; g < groups; ++g) {
                const std::size_t group = table + 16 + 12 * g;
                const std::uint32_t first = Read32(font, group);
                const std::uint32_t last = Read32(font, group + 4);
                const std::uint32_t glyph = Read32(font, group + 8);
                for (std::uint32_t character = first; character <= last && character <= 0x10FFFF; ++character)
                    if (Kept(static_cast<UChar32>(character))) glyphs[character] = glyph + (character - first);
            }
        } else if (format == 14 && sequences.empty()) {
            const std::uint32_t length = Read32(font, table + 2);
            if (table + length > font.size()) throw std::runtime_error("the font ends early");
            sequences.assign(font.begin() + static_cast<std::ptrdiff_t>(table),
                             font.begin() + static_cast<std::ptrdiff_t>(table + length));
        }
    }
    if (glyphs.empty()) throw std::runtime_error("the font has no 32-bit character map");

    // The new character map: Unicode's full repertoire for both platforms, and the sequences where the font had them.
    Bytes groups;
    std::uint32_t count = 0;
    for (auto at = glyphs.begin(); at != glyphs.end();) {
        auto end = std::next(at);
        std::uint32_t last = at->first;
        while (end != glyphs.end() && end->first == last + 1 && end->second == at->second + (end->first - at->first))
            last = (end++)->first;
        Append32(groups, at->first);
        Append32(groups, last);
        Append32(groups, at->second);
        ++count;
        at = end;
    }
    Bytes map;
    const std::uint16_t entries = sequences.empty() ? 2 : 3;
    Append16(map, 0);
    Append16(map, entries);
    const std::uint32_t full = 4 + 8 * entries;
    const std::uint32_t variations = full + 16 + static_cast<std::uint32_t>(groups.size());
    // Sorted by platform, then encoding.
    for (const auto& [platform, encoding, offset] : {std::tuple{0, 4, full}, {0, 5, variations}, {3, 10, full}}) {
        if (encoding == 5 && sequences.empty()) continue;
        Append16(map, static_cast<std::uint16_t>(platform));
        Append16(map, static_cast<std::uint16_t>(encoding));
        Append32(map, offset);
    }
    Append16(map, 12);
    Append16(map, 0);
    Append32(map, 16 + static_cast<std::uint32_t>(groups.size()));
    Append32(map, 0);
    Append32(map, count);
    map.insert(map.end(), groups.begin(), groups.end());
    map.insert(map.end(), sequences.begin(), sequences.end());

    // The old map's bytes stay where they were, unread; the new one goes at the end.
    font.resize((font.size() + 3) / 4 * 4);
    const std::size_t at = font.size();
    font.insert(font.end(), map.begin(), map.end());
    Write32(font, record + 8, static_cast<std::uint32_t>(at));
    Write32(font, record + 12, static_cast<std::uint32_t>(map.size()));
    WriteFont(font, argv[2]);
    std::printf("%s: %zu characters kept\n", argv[2], glyphs.size());
    return 0;
} catch (const std::exception& fault) {
    std::fprintf(stderr, "emoji-font: %s\n", fault.what());
    return 1;
}
