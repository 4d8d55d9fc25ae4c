"""The icons of the lesson topics: a piece or two on a coloured tile."""

from pieces import GILDED, IVORY, SETS, Carver
from svg import *
from treasure import bolt, book, star


def tile(colour):
    return rect(4, 4, 92, 92, 24, shaded(colour), mix(colour, WHITE, 0.35), 2) + circle(50, 50, 36, WHITE, opacity=0.12)


def arrow(x, y, turn):
    return place(path("M50,10 L82,50 L62,50 L62,90 L38,90 L38,50 L18,50Z", GOLD, GOLD_EDGE, 5), x, y, 0.32, turn)


def pictures():
    white, black, gold = (Carver(paint).by_letter() for paint in (IVORY, SETS["SkinWood"].black, GILDED))
    icons = {
        "PieceMovement": ("#3E9B3A", place(white["P"], 41, 50, 0.72) + arrow(72, 46, 0)),
        "CheckMatingOppo": ("#C2384A", place(black["K"], 64, 58, 0.54, 28) + place(white["Q"], 37, 50, 0.64)),
        "Tactics": ("#2F74D0", arrow(23, 27, -45) + arrow(77, 27, 45) + place(white["N"], 50, 57, 0.62)),
        "BuildOpeningStrategy": (
            "#1F9A86",
            place(white["P"], 27, 60, 0.48) + place(white["P"], 73, 60, 0.48) + place(gold["P"], 50, 45, 0.62),
        ),
        "AdvOpening": ("#7A4FD0", place(book(), 38, 48, 0.56) + place(white["B"], 66, 57, 0.58)),
        "AdvTactics": ("#D9702A", place(white["Q"], 42, 52, 0.68) + place(bolt(), 73, 36, 0.4)),
        "ChangeTheme": ("#4A5FA8", place(white["K"], 38, 49, 0.7) + place(gold["P"], 69, 59, 0.48)),
        "AdvScenarios": ("#B0459A", place(white["R"], 43, 53, 0.68) + place(star(), 73, 31, 0.34)),
    }
    for key, (colour, drawing) in icons.items():
        yield f"topics/{key}Icon", tile(colour) + drawing
