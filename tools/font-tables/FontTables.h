#pragma once

// What the font programs share: a font file's bytes, its tables and their checksums.
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvex::FontTables {

using Bytes = std::vector<unsigned char>;

inline std::uint32_t Read32(const Bytes& data, std::size_t at) {
    if (at + 4 > data.size()) throw std::runtime_error("the font ends early");
    return std::uint32_t{data[at]} << 24 | std::uint32_t{data[at + 1]} << 16 | std::uint32_t{data[at + 2]} << 8 |
           data[at + 3];
}

inline std::uint16_t Read16(const Bytes& data, std::size_t at) {
    if (at + 2 > data.size()) throw std::runtime_error("the font ends early");
    return static_cast<std::uint16_t>(data[at] << 8 | data[at + 1]);
}

inline void Write32(Bytes& data, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

inline void Append32(Bytes& data, std::uint32_t value) {
    data.resize(data.size() + 4);
    Write32(data, data.size() - 4, value);
}

inline void Append16(Bytes& data, std::uint16_t value) {
    data.push_back(static_cast<unsigned char>(value >> 8));
    data.push_back(static_cast<unsigned char>(value));
}

inline std::uint32_t Checksum(const Bytes& data, std::size_t at, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4) {
        std::uint32_t word = 0;
        for (std::size_t j = 0; j < 4; ++j)
            word = word << 8 | (i + j < length ? data[at + i + j] : 0);
        sum += word;
    }
    return sum;
}

inline void Write16(Bytes& data, std::size_t at, std::uint16_t value) {
    if (at + 2 > data.size()) throw std::runtime_error("the font ends early");
    data[at] = static_cast<unsigned char>(value >> 8);
    data[at + 1] = static_cast<unsigned char>(value);
}

/// The record of the table with the tag in the font's table directory.
inline std::size_t Record(const Bytes& font, const char* tag) {
    const std::uint16_t tables = Read16(font, 4);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        if (Read32(font, record) == Read32(Bytes(tag, tag + 4), 0)) return record;
    }
    throw std::runtime_error(std::string("the font has no table ") + tag);
}

/// The offset of the table with the tag.
inline std::size_t Table(const Bytes& font, const char* tag) {
    return Read32(font, Record(font, tag) + 8);
}

inline Bytes ReadFont(const char* path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    Bytes font(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(font.data()), static_cast<std::streamsize>(font.size())) || font.size() < 12)
        throw std::runtime_error(std::string("the font cannot be read: ") + path);
    return font;
}

/// Sets the checksums of every table, of which a program may have changed any, and of the whole font, and writes it.
inline void WriteFont(Bytes& font, const char* path) {
    font.resize((font.size() + 3) / 4 * 4);
    // The header's own checksum counts its adjustment for the whole font as nought.
    const std::size_t head = Table(font, "head");
    Write32(font, head + 8, 0);
    const std::uint16_t tables = Read16(font, 4);
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        Write32(font, record + 4, Checksum(font, Read32(font, record + 8), Read32(font, record + 12)));
    }
    Write32(font, head + 8, 0xB1B0AFBA - Checksum(font, 0, font.size()));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(font.data()), static_cast<std::streamsize>(font.size()));
    if (!out) throw std::runtime_error(std::string("the font cannot be written: ") + path);
}

} // namespace Quorvex::FontTables
