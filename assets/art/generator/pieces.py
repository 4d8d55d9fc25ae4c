"""The chess pieces, and the sets that colour them."""

from collections import namedtuple

from svg import *

Paint = namedtuple("Paint", "light dark outline detail trim")
ChessSet = namedtuple("ChessSet", "light_square dark_square white black")

IVORY = Paint("#FFFFFF", "#E6DCC8", "#26221F", "#26221F", None)
SETS = {
    "SkinWood": ChessSet("#F0DAB5", "#B07F53", IVORY, Paint("#4D4B52", "#232228", "#111014", "#B9B4AE", None)),
    "SkinDark": ChessSet(
        "#8C98AC",
        "#4F5C75",
        Paint("#FFFFFF", "#CBD5E4", "#141A26", "#141A26", None),
        Paint("#3A4152", "#161A24", "#07090E", "#A9B6CC", None),
    ),
    "SkinBlitz": ChessSet(
        "#DDE9F5",
        "#5C8FC7",
        Paint("#FFFDF0", "#FFE08A", "#4A3208", "#4A3208", "#FFC533"),
        Paint("#34509A", "#16245A", "#0A1130", "#9FDFFF", "#3FB6F2"),
    ),
    "SkinMarble": ChessSet(
        "#ECE9E4",
        "#9D9A9E",
        Paint("#FFFFFF", "#DAD7E0", "#38343F", "#38343F", "#C9C3D4"),
        Paint("#A83A48", "#63161F", "#2E080D", "#F5C6C6", None),
    ),
    "SkinForest": ChessSet(
        "#E7EBCB",
        "#6B9563",
        Paint("#FFF8E3", "#EBCF9A", "#3F2B12", "#3F2B12", "#D8AE66"),
        Paint("#714A2A", "#3E2512", "#1D1006", "#E3C296", None),
    ),
    "SkinRoyal": ChessSet(
        "#EADFF3",
        "#9273BC",
        Paint("#FFFFFF", "#F3E6C9", "#46300A", "#46300A", "#F5C04E"),
        Paint("#55318F", "#291250", "#130728", "#F5C04E", "#E0A63A"),
    ),
}
GILDED = Paint("#FFF0B8", "#E9A233", "#6E4308", "#6E4308", None)


class Carver:
    """Draws the six pieces in one paint."""

    OUTLINE = 2.6

    def __init__(self, paint):
        self.paint = paint
        self.style = (linear(paint.light, paint.dark, across=True), paint.outline, self.OUTLINE)
        self.trim = (paint.trim, paint.outline, self.OUTLINE) if paint.trim else self.style

    def turned(self, half):
        return path(symmetric(half), *self.style)

    def band(self, half_width, y):
        return rect(50 - half_width, y, 2 * half_width, 7, 3.5, *self.trim)

    def base(self, reach):
        foot = self.turned(f"M0,79 L{reach - 8},79 C{reach - 2},79 {reach},83 {reach},87 L{reach},90 L0,90")
        return foot + self.gleam(f"M{56 - reach},85 Q{57 - reach},83 {61 - reach},83 H48")

    def gleam(self, outline):
        return line(outline, WHITE, 2, 0.3)

    def pawn(self):
        return (
            self.turned("M0,48 L8,48 C8,62 12,72 19,79 L0,79")
            + circle(50, 31, 13.5, *self.style)
            + self.band(15, 43)
            + self.base(25)
            + self.gleam("M41.5,30 Q42,23.5 48,22.5")
        )

    def rook(self):
        return (
            self.turned("M0,36 L15,36 C15,50 16,62 19,74 L0,74")
            + self.turned("M0,14 L6,14 L6,22 L13,22 L13,14 L24,14 L24,29 L18,35 L0,35")
            + self.band(20, 33)
            + self.band(23, 72)
            + self.base(30)
            + self.gleam("M40,45 Q39.7,57 37.6,67")
        )

    def bishop(self):
        return (
            self.turned("M0,62 L8,62 C9,70 13,75 20,79 L0,79")
            + self.turned("M0,16 C10,24 19,33 19,44 C19,51 15,56 10,58 L0,58")
            + circle(50, 13, 5, *self.trim)
            + line("M58,30 L49.5,43", self.paint.detail, 3.4)
            + self.band(17, 56)
            + self.base(28)
            + self.gleam("M36,44 Q36.5,35 44,28")
        )

    def knight(self):
        body = (
            "M29,79 C29,66 41,61 46,48 C42,51 37,52 33,53 C30,56 28,60 24,60 C19,60 13,56 13,51 "
            "C13,47 20,39 24,31 C26,26 30,22 35,20 L35,9 L44,17 L49,9 L54,18 C73,23 80,46 74,79Z"
        )
        detail = self.paint.detail
        return (
            path(body, *self.style)
            + line("M55,26 C67,33 70.5,50 67.5,70", detail, 2.2)
            + line("M46,48 Q49.5,44 49.5,39", self.paint.outline, 2.2)
            + place(ellipse(50, 50, 3.4, 2.3, detail), 33.5, 32.5, 1, -40)
            + circle(19.5, 50.5, 1.6, detail)
            + self.base(30)
        )

    def queen(self):
        pearls = "".join(
            circle(50 + x, y, 4.8, *self.trim) for x, y in ((0, 13), (19, 18), (-19, 18), (36, 29), (-36, 29))
        )
        return (
            self.turned("M0,72 L19,72 L23,79 L0,79")
            + self.turned("M0,16 L8,46 L18.5,21 L20,49 L35,32 L21,68 L0,68")
            + pearls
            + path("M50,52 l3.6,5 -3.6,5 -3.6,-5Z", self.paint.detail)
            + self.band(24, 66)
            + self.base(31)
            + self.gleam("M26.5,51 L31,62")
        )

    def king(self):
        cross = path(symmetric("M0,5 L3.5,5 L3.5,11 L10,11 L10,18 L3.5,18 L3.5,28 L0,28"), *self.trim)
        return (
            cross
            + self.turned("M0,72 L19,72 L23,79 L0,79")
            + self.turned("M0,42 C8,31 22,27 30,34 C40,43 31,56 21,68 L0,68")
            + self.turned("M0,26 C7,26 10,32 9,39 C8,48 5,56 4,68 L0,68")
            + both(line("M35,39 C27,36 20,42 30,57", self.paint.detail, 2))
            + self.band(24, 66)
            + self.base(31)
        )

    def by_letter(self):
        return dict(K=self.king(), Q=self.queen(), R=self.rook(), B=self.bishop(), N=self.knight(), P=self.pawn())


def board(chess_set, squares):
    side = 100 / squares
    dark = " ".join(
        f"M{x * side:g},{y * side:g}h{side:g}v{side:g}h{-side:g}Z"
        for y in range(squares)
        for x in range(squares)
        if (x + y) % 2
    )
    return rect(0, 0, 100, 100, 0, chess_set.light_square) + path(dark, chess_set.dark_square)


def set_icon(chess_set):
    white, black = Carver(chess_set.white), Carver(chess_set.black)
    corner = path("M50,0 H88 Q100,0 100,12 V50 H50Z M50,50 V100 H12 Q0,100 0,88 V50Z", chess_set.dark_square)
    return (
        rect(0, 0, 100, 100, 13, chess_set.light_square)
        + corner
        + place(black.queen(), 26, 26, 0.46)
        + place(white.knight(), 74, 26, 0.46)
        + place(white.king(), 26, 74, 0.46)
        + place(black.pawn(), 74, 74, 0.46)
    )


def logo():
    return (
        rect(3, 3, 94, 94, 22, ("#3A60B8", "#1A2A55"), GOLD[1], 2.5)
        + circle(50, 50, 38, WHITE, opacity=0.08)
        + place(Carver(GILDED).knight(), 51, 50, 0.78)
        + sparkle(79, 21, 15, GOLD[0])
    )


def pictures():
    for key, chess_set in SETS.items():
        for side, paint in (("w", chess_set.white), ("b", chess_set.black)):
            for letter, drawing in Carver(paint).by_letter().items():
                yield f"skins/{key}/{side}{letter}", drawing
        yield f"skins/{key}/Board", board(chess_set, 8)
        yield f"skins/{key}/Icon", set_icon(chess_set)
    ivory = Carver(IVORY)
    yield "Pieces", place(ivory.knight(), 23, 57, 0.5) + place(ivory.rook(), 79, 57, 0.5) + place(
        ivory.king(), 50, 51, 0.7
    )
    for name in ("Logo", "notifications/icon_0", "notifications/icon_1"):
        yield name, logo()
