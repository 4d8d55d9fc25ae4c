#pragma once

// The positions of self-play games that the evaluation's network learns from, one record of 32 bytes each, in an
// order of bytes that stays whatever the engine's own types become:
//
//     bytes 0-7    the occupied squares, a bitboard (bit 0 is a1), little-endian
//     bytes 8-23   a nibble for each occupied square from a1 up, the low nibble first: colour * 8 + kind
//                  (White 0, Black 1; pawn 0 ... king 5)
//     bytes 24-25  the search's score for the side to move, centipawns, int16 little-endian
//     byte 26      the game's result for White: 0 lost, 1 drawn, 2 won
//     byte 27      the side to move: 0 White, 1 Black
//     bytes 28-31  the game's number in its file, uint32 little-endian
#include "ai-plugin/Position.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quorvex::Nnue {

/// A piece as the network sees it.
struct Piece {
    Ai::Color color;
    Ai::Kind kind;
    int square;
};

/// The pieces of a position, from a1 up.
inline std::vector<Piece> PiecesOf(const Ai::Position& position) {
    std::vector<Piece> pieces;
    for (Ai::Bitboard rest = position.Occupied(); rest; rest &= rest - 1) {
        const int square = std::countr_zero(rest);
        const auto color = (position.Pieces(Ai::White) >> square) & 1 ? Ai::White : Ai::Black;
        pieces.push_back({color, position.KindAt(square), square});
    }
    return pieces;
}

struct Record {
    static constexpr std::size_t SIZE = 32;

    std::uint64_t occupied = 0;
    std::array<std::uint8_t, 16> pieces{};
    std::int16_t score = 0;
    std::uint8_t whiteResult = 1;
    std::uint8_t side = 0;
    std::uint32_t game = 0;

    static Record Of(const Ai::Position& position, int score, int whiteResult, std::uint32_t game) {
        Record record;
        record.occupied = position.Occupied();
        int index = 0;
        for (const Piece& piece : PiecesOf(position)) {
            const auto nibble = static_cast<std::uint8_t>(piece.color * 8 | piece.kind);
            record.pieces[index / 2] |= static_cast<std::uint8_t>(index % 2 ? nibble << 4 : nibble);
            ++index;
        }
        record.score = static_cast<std::int16_t>(score);
        record.whiteResult = static_cast<std::uint8_t>(whiteResult);
        record.side = position.side == Ai::White ? 0 : 1;
        record.game = game;
        return record;
    }

    /// At most 32 pieces; false for a record that cannot be a position.
    template <typename Visit>
    bool ForEachPiece(Visit visit) const {
        if (std::popcount(occupied) > 32) return false;
        int index = 0;
        for (std::uint64_t rest = occupied; rest; rest &= rest - 1, ++index) {
            const int nibble = (pieces[index / 2] >> (index % 2 * 4)) & 15;
            if ((nibble & 7) > Ai::King) return false;
            visit(
                Piece{static_cast<Ai::Color>(nibble >> 3), static_cast<Ai::Kind>(nibble & 7), std::countr_zero(rest)});
        }
        return true;
    }

    /// Whether the record can be a position: a king each, the fields within their ranges.
    bool IsSound() const {
        int kings[2] = {0, 0};
        const bool isRead = ForEachPiece([&](Piece piece) {
            if (piece.kind == Ai::King) ++kings[piece.color];
        });
        return isRead && kings[0] == 1 && kings[1] == 1 && whiteResult <= 2 && side <= 1;
    }

    /// The position as FEN, without castling rights or an en-passant square, which the record does not keep.
    std::string Fen() const {
        std::array<char, 64> board;
        board.fill(0);
        ForEachPiece(
            [&](Piece piece) { board[piece.square] = "pnbrqk"[piece.kind] - (piece.color == Ai::White ? 32 : 0); });
        std::string fen;
        for (int rank = 7; rank >= 0; --rank) {
            int empty = 0;
            for (int file = 0; file < 8; ++file) {
                const char letter = board[rank * 8 + file];
                if (!letter) {
                    ++empty;
                    continue;
                }
                if (empty) fen += static_cast<char>('0' + empty);
                empty = 0;
                fen += letter;
            }
            if (empty) fen += static_cast<char>('0' + empty);
            if (rank) fen += '/';
        }
        return fen + (side == 0 ? " w - - 0 1" : " b - - 0 1");
    }

    /// The game's result for the side to move: 1, 0.5 or 0.
    float Result() const {
        const float white = static_cast<float>(whiteResult) / 2;
        return side == 0 ? white : 1 - white;
    }

    std::array<std::uint8_t, SIZE> Bytes() const {
        std::array<std::uint8_t, SIZE> bytes{};
        for (int at = 0; at < 8; ++at)
            bytes[at] = static_cast<std::uint8_t>(occupied >> (8 * at));
        for (int at = 0; at < 16; ++at)
            bytes[8 + at] = pieces[at];
        const auto unsignedScore = static_cast<std::uint16_t>(score);
        bytes[24] = static_cast<std::uint8_t>(unsignedScore);
        bytes[25] = static_cast<std::uint8_t>(unsignedScore >> 8);
        bytes[26] = whiteResult;
        bytes[27] = side;
        for (int at = 0; at < 4; ++at)
            bytes[28 + at] = static_cast<std::uint8_t>(game >> (8 * at));
        return bytes;
    }

    static Record FromBytes(const std::uint8_t* bytes) {
        Record record;
        for (int at = 0; at < 8; ++at)
            record.occupied |= static_cast<std::uint64_t>(bytes[at]) << (8 * at);
        for (int at = 0; at < 16; ++at)
            record.pieces[at] = bytes[8 + at];
        record.score = static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[24] | bytes[25] << 8));
        record.whiteResult = bytes[26];
        record.side = bytes[27];
        for (int at = 0; at < 4; ++at)
            record.game |= static_cast<std::uint32_t>(bytes[28 + at]) << (8 * at);
        return record;
    }
};

/// Every whole record of the file; a record cut short by a run that was stopped is left out. Throws on a record that
/// cannot be a position.
inline std::vector<Record> ReadRecords(const std::string& path) {
    std::vector<Record> records;
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw std::runtime_error("cannot read " + path);
    std::vector<std::uint8_t> buffer(Record::SIZE * 65'536);
    for (std::size_t read; (read = std::fread(buffer.data(), Record::SIZE, 65'536, file)) > 0;)
        for (std::size_t each = 0; each < read; ++each) {
            records.push_back(Record::FromBytes(buffer.data() + each * Record::SIZE));
            if (!records.back().IsSound()) {
                std::fclose(file);
                throw std::runtime_error(path + ": record " + std::to_string(records.size() - 1) + " is no position");
            }
        }
    std::fclose(file);
    return records;
}

} // namespace Quorvex::Nnue
