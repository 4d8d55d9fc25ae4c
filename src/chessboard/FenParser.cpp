/*
 * Turns FEN text into a Position or throws at the first fault. Parse splits the text at spaces,
 * has the optional fields read one by one, and reads the piece placement last. Two further checks
 * then need the whole list of pieces: both kings must be there, and the letters must be within
 * reach of a normal set of sixteen pieces a side. No game is touched, so a refused text leaves
 * nothing half changed.
 */
#include "chessboard/Board.h"
#include "chessboard/Fen.h"
#include "chessboard/PieceType.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace Quorvex::Rules::Fen {
namespace {

constexpr std::size_t FieldCount = 6;
constexpr int MaxFullMoveNumber = 200;

constexpr const char* FieldHelp[FieldCount] = {
    "Piece placement data.",
    "Active color.",
    "Castling availability.",
    "En passant target square coordonates.",
    "Nbr of half move without capture or pawn move.",
    "Full move number.",
};

/// The hundreds of a message's number name its field: 10xx the first, 12xx the second, 13xx the third and so on.
[[noreturn]] void Refuse(int number, std::string_view text) {
    // 1310 / 100 is 13, whose last digit names field 3. 1040 gives 0, which is raised to 1 so that
    // the index into FieldHelp stays valid.
    const int field = std::max(1, number / 100 % 10);
    throw ValidationException(fmt::format("{}: FEN field {}: {}\n{}", number, field, FieldHelp[field - 1], text));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // Separators side by side yield empty parts: "a//b" gives "a", "" and "b". There is always at
    // least one part, even for empty text, so Parse can read fields[0] unchecked. The parts are
    // views, so the text must outlive them.
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

std::optional<int> WholeNumber(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so one plus is removed here. "+-5" keeps its
    // plus and therefore fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Empty text, overflow and trailing characters all give no number.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

PlayerColourNames ReadActiveColour(std::string_view field) {
    if (field != "w" && field != "b") Refuse(1200, "The active color must be 'w' or 'b'");
    return field == "b" ? PlayerColourNames::Black : PlayerColourNames::White;
}

std::string_view ReadCastling(std::string_view field) {
    constexpr std::string_view allowed = "KQkq-";
    // An empty field passes all three checks and grants no rights. The order of the letters is
    // free: "qK" is accepted.
    if (field.find_first_not_of(allowed) != std::string_view::npos) Refuse(1300, "Expected character 'KQkq-'");
    for (const char letter : allowed)
        if (std::ranges::count(field, letter) > 1) Refuse(1310, "At least one occurrence of 'KQkq-'");
    if (field.size() > 1 && field.find('-') != std::string_view::npos) Refuse(1320, "'KQkq' or exclusive '-'");
    return field;
}

std::string_view ReadEnPassant(std::string_view field) {
    if (field.starts_with('-')) {
        if (field.size() > 1) Refuse(1410, "No expected character after '-'");
    } else if (Board::FileFromName(field.substr(0, 1)) < 0) {
        Refuse(1400, "Expected character 'abcdefgh-'");
    } else if (field.substr(1) != "3" && field.substr(1) != "6") {
        Refuse(1420, "After the pawn file, expect the rank '3' or '6'");
    }
    return field;
}

int ReadHalfMoveClock(std::string_view field) {
    // The length check limits the clock to 99. "-5" has two characters and gets through to the
    // check for negative numbers.
    if (field.size() > 2) Refuse(1500, "1 or 2 digits for the nbr of ply for rule of 50 moves");
    const auto number = WholeNumber(field);
    if (!number) Refuse(1510, "Expect a half move number for the rule of 50 moves");
    if (*number < 0) Refuse(1520, "Expect a non negative half move number <= 100");
    return *number;
}

int ReadFullMoveNumber(std::string_view field) {
    const auto number = WholeNumber(field);
    if (!number) Refuse(1600, "Expect a full move number");
    if (*number < 1 || *number > MaxFullMoveNumber) Refuse(1610, "Expect a positive full move number <= 200");
    return *number;
}

PlacedPiece ReadPiece(char letter, int ordinal) {
    const bool isBlack = letter >= 'a' && letter <= 'z';
    // Piece names are looked up by capital letter, so a black letter is raised first and its case
    // survives only as the colour.
    const auto name = PieceNameFromAbbreviation(isBlack ? static_cast<char>(letter - 'a' + 'A') : letter);
    if (!name) throw ValidationException(std::string("Unknow character in FEN string:") + letter);
    return {isBlack ? PlayerColourNames::Black : PlayerColourNames::White, *name, ordinal};
}

// Squares that the field leaves out are empty; squares beyond the board are refused.
std::vector<PlacedPiece> ReadPlacement(std::string_view field) {
    const std::vector<std::string_view> rows = Split(field, '/');
    // This also keeps the rank below from becoming negative. Fewer than eight rows are accepted.
    if (rows.size() > Board::RankCount) Refuse(1030, "The string must have 7 slash separators");

    std::vector<PlacedPiece> pieces;
    for (int row = 0; row < std::ssize(rows); ++row) {
        const int rank = Board::RankCount - 1 - row;
        int file = 0;
        for (const char letter : rows[row]) {
            const bool isDigit = letter >= '0' && letter <= '9';
            // A dot is one empty square. A ninth piece in a row is added with an ordinal off the
            // board, but the check below throws before the list can be returned.
            if (!isDigit && letter != '.') pieces.push_back(ReadPiece(letter, Board::OrdinalFromFileRank(file, rank)));
            // In "4P3" the file goes to 4, the pawn is put on file 4, and the file goes on to 5
            // and then 8. A row may end before 8, but not go beyond it.
            file += isDigit ? letter - '0' : 1;
            if (file <= Board::FileCount) continue;
            if (rank == 0) Refuse(1040, "The last rank does not contain 8 squares");
            Refuse(1010, fmt::format("The rank {} does not contain 8 squares", row + 1));
        }
    }
    return pieces;
}

void VerifyKings(const std::vector<PlacedPiece>& pieces) {
    // Only a missing king is refused here; a second one is left to VerifyPiecePlacement.
    const auto kings = [&](PlayerColourNames colour) {
        return std::ranges::count_if(
            pieces, [&](const PlacedPiece& piece) { return piece.colour == colour && piece.name == PieceNames::King; });
    };
    if (kings(PlayerColourNames::White) == 0) Refuse(1050, "No White King");
    if (kings(PlayerColourNames::Black) == 0) Refuse(1060, "No Black King");
}

// A side has sixteen pieces to stand in for its letters: those of the same kind first, then its spare pawns. A letter
// that a pawn cannot become, such as a second king, is refused as a promotion while a pawn is spare, as the last of
// the placement passes would try it.
void VerifyPiecePlacement(const std::vector<PlacedPiece>& pieces) {
    // Indexed by PieceNames: the pieces one side starts with.
    constexpr std::array<int, 6> fullSet = {8, 2, 2, 2, 1, 1};
    std::array<std::array<int, 6>, 2> spare = {fullSet, fullSet};
    const auto take = [&](PlayerColourNames colour, PieceNames name) {
        // The count drops on every call, even below zero, and the answer stays false from then on.
        return spare[static_cast<int>(colour)][static_cast<int>(name)]-- > 0;
    };

    std::vector<PlacedPiece> extras;
    // All letters claim their own kind before any extra claims a pawn, so pawns on the board come
    // first. With seven white pawns a third white knight uses the eighth; with eight pawns it
    // cannot be placed.
    for (const PlacedPiece& piece : pieces)
        if (!take(piece.colour, piece.name)) extras.push_back(piece);

    std::string unplaced;
    for (const PlacedPiece& piece : extras) {
        // A ninth pawn ends up here as well, since its own pool is already empty. Pieces are
        // gathered so that one message can name them all.
        if (!take(piece.colour, PieceNames::Pawn))
            unplaced += fmt::format(" {} {}", ToString(piece.colour), TypeOf(piece.name).title);
        else if (!CanPromoteTo(piece.name))
            throw ValidationException(PromotionRefused);
    }
    if (!unplaced.empty()) throw ValidationException("Unable to place the following pieces:" + unplaced);
}

} // namespace

Position Parse(std::string_view fenString) {
    const std::vector<std::string_view> fields = Split(fenString, ' ');
    if (fields.size() > FieldCount)
        throw ValidationException(
            fmt::format("1000: A FEN string must 1 to 6 fields separated by spaces\n e.g. {}", GameStartPosition));

    Position position;
    // The Position owns copies of its texts, so it may outlive the caller's string.
    position.text = fenString;
    if (fields.size() > 1) position.activeColour = ReadActiveColour(fields[1]);
    if (fields.size() > 2) position.castling = ReadCastling(fields[2]);
    if (fields.size() > 3) position.enPassant = ReadEnPassant(fields[3]);
    if (fields.size() > 4) position.halfMoveClock = ReadHalfMoveClock(fields[4]);
    if (fields.size() > 5) position.fullMoveNumber = ReadFullMoveNumber(fields[5]);
    // Placement is read after the other fields, so a fault in one of those is reported first.
    position.pieces = ReadPlacement(fields[0]);
    VerifyKings(position.pieces);
    VerifyPiecePlacement(position.pieces);
    return position;
}

} // namespace Quorvex::Rules::Fen
