"""Currencies, chests, league badges and power-ups."""

from pieces import GILDED, IVORY, Carver, Paint
from svg import *

GILT = (GOLD, GOLD_EDGE, 2)
STEEL = "#B9C6DA"

# Wood and metal of each chest.
CHESTS = {
    "Simple": ("#A8672F", "#F2B845"),
    "Red": ("#D2383F", "#F2B845"),
    "Blue": ("#2F7FDB", "#F2B845"),
    "CPUBlue": ("#2B5FB8", STEEL),
    "CPUGold": ("#E39A22", "#FFE9A6"),
    "WarmupPuzzle": ("#2E9E68", "#F2B845"),
    "common": ("#94603A", STEEL),
    "rare": ("#22A3C4", "#E4ECF7"),
    "epic": ("#8447D6", "#F2B845"),
}
# Colour and piece of each league, from the lowest.
LEAGUES = [
    ("#6FA86A", "P"),
    ("#C07B4A", "P"),
    ("#AEB9C9", "N"),
    ("#EDB03C", "B"),
    ("#4FC7B6", "R"),
    ("#55B8FA", "Q"),
    ("#A465F0", "K"),
]


def coin():
    return (
        circle(50, 52, 46, "#C47F1A")
        + circle(50, 48.5, 45.5, GOLD)
        + circle(50, 48.5, 34, ("#E9A233", "#FAC85A"))
        + place(path(star_outline(23, 11), "#B36F10", "#B36F10", 4), 50, 50)
        + line("M15,38 Q21,18 41,10.5", WHITE, 3.5, 0.6)
    )


def gem():
    facets = [
        ("M25,16 L4,41 H31Z", "#7EDCFF"),
        ("M25,16 H50 L31,41Z", "#B8EEFF"),
        ("M50,16 L31,41 H69Z", "#E2F9FF"),
        ("M50,16 H75 L69,41Z", "#8FE1FF"),
        ("M75,16 L96,41 H69Z", "#4CC2F7"),
        ("M4,41 H31 L50,92Z", "#3DB4F0"),
        ("M31,41 H69 L50,92Z", "#6FD5FF"),
        ("M69,41 H96 L50,92Z", "#2290D9"),
    ]
    return path("M25,16 H75 L96,41 L50,92 L4,41Z", "#5FD0FF", "#1B78BE", 4) + "".join(
        path(outline, colour) for outline, colour in facets
    )


def coin_stack(x, bottom, count):
    return "".join(
        path(f"M{x - 16},{y - 6} v6 a16,6.5 0 0 0 32,0 v-6Z", linear("#F0B23E", "#C47F1A", True), GOLD_EDGE, 1)
        + ellipse(x, y - 6, 16, 6.5, GOLD, GOLD_EDGE, 1)
        + ellipse(x, y - 6, 10, 3.7, "#E9A233")
        for y in range(bottom, bottom - 7 * count, -7)
    )


def scatter(item, spots):
    return "".join(place(item, *spot) for spot in spots)


def heap(item):
    """What shows over the rim of a bag or a chest."""
    return scatter(
        item,
        [
            (50, 31, 0.25, 8),
            (35, 38, 0.24, -20),
            (65, 38, 0.24, 22),
            (25, 49, 0.23, -10),
            (75, 49, 0.23, 15),
            (42, 48, 0.25, 12),
            (59, 48, 0.25, -14),
        ],
    )


def bag(item, cloth):
    edge = mix(cloth, BLACK, 0.45)
    return (
        place(heap(item), 50, 30, 0.72)
        + path(symmetric("M0,40 L20,40 C34,52 41,68 37,81 C34,92 18,94 0,94"), shaded(cloth), edge)
        + path(symmetric("M0,33 C10,34 20,32 28,28 C29,35 24,41 19,43 L0,43"), shaded(cloth), edge)
        + rect(28, 40, 44, 6, 3, *GILT)
        + place(item, 50, 69, 0.32)
        + sparkle(84, 20, 14)
    )


def chest(wood, metal, content=None):
    edge, iron = mix(wood, BLACK, 0.6), (shaded(metal), mix(metal, BLACK, 0.5), 1.6)
    if content:
        lid = (
            path("M15,54 L10,22 Q10,11 22,11 H78 Q90,11 90,22 L85,54Z", *iron)
            + path("M21,54 L17,24 Q17,18 24,18 H76 Q83,18 83,24 L79,54Z", (mix(wood, BLACK, 0.55), wood))
            + circle(50, 50, 50, fading("#FFF2B0", 0.9))
            + content
        )
    else:
        lid = (
            path("M10,54 V42 Q10,19 32,19 H68 Q90,19 90,42 V54Z", shaded(wood), edge)
            + line("M13,36 H87", edge, 1.2, 0.4)
            + line("M38,25 H62", WHITE, 2.5, 0.35)
            + both(path("M19,54 V40 Q19,24 27,18 H36 Q29,26 29,40 V54Z", *iron))
            + rect(7, 48, 86, 8, 3, *iron)
        )
    body = (
        rect(12, 56, 76, 32, 4, (wood, mix(wood, BLACK, 0.3)), edge)
        + line("M14,72 H86", edge, 1.2, 0.5)
        + both(rect(19, 56, 10, 32, 1, *iron) + circle(24, 72, 1.6, iron[1]))
        + rect(7, 55, 86, 8, 3, *iron)
        + rect(9, 83, 82, 7, 3, *iron)
    )
    lock = (
        path(symmetric("M0,48 L7,48 C10,48 10,50 10,52 L10,63 C10,69 4,72 0,74"), *iron)
        + circle(50, 58, 3.4, edge)
        + line("M50,59 V66", edge, 3)
    )
    glints = sparkle(12, 12, 15) + sparkle(90, 34, 11) if content else ""
    return ellipse(50, 91, 44, 5, BLACK, opacity=0.25) + lid + body + lock + glints


def star(fill=GOLD, edge="#D98E1F"):
    return place(path(star_outline(45, 23), edge, edge, 8) + path(star_outline(42, 22), fill), 50, 54)


def trophy(colour="#F2B845"):
    edge = mix(colour, BLACK, 0.35)
    metal = (linear(mix(colour, WHITE, 0.45), mix(colour, BLACK, 0.08), True), edge, 2)
    return (
        both(line("M27,20 H11 C9,38 17,47 33,50", edge, 8) + line("M27,20 H11 C9,38 17,47 33,50", colour, 4.5))
        + path(symmetric("M0,12 L25,12 C26,40 21,55 6,61 C4,69 7,75 15,79 L0,79"), *metal)
        + rect(22, 7, 56, 8, 4, *metal)
        + rect(27, 78, 46, 15, 4, ("#7A4A26", "#54301A"), "#38200F")
        + rect(39, 83, 22, 5, 2, colour)
        + place(path(star_outline(13, 6), edge, edge), 50, 35)
    )


def key():
    shape = (
        path("M45,40 H55 V68 H68 V76 H55 V82 H71 V91 H55 Q54,98 50,98 Q45,98 45,93Z", *GILT)
        + path("M50,2 a21,21 0 1 0 0.01,0Z M50,14 a9,9 0 1 1 -0.01,0Z", *GILT)
        + rect(40, 43, 20, 6, 3, *GILT)
    )
    return place(shape, 51, 50, 1.05, -42)


def shield(colour):
    outline = symmetric("M0,5 C12,12 24,15 37,15 C39,52 33,78 0,95")
    return path(outline, (mix(colour, WHITE, 0.55), colour), mix(colour, BLACK, 0.45), 2.5) + place(
        path(outline, (mix(colour, BLACK, 0.12), mix(colour, BLACK, 0.45))), 50, 49.5, 0.8
    )


def league(rank, colour, letter):
    feathers = ["M24,24 L2,17 Q2,33 24,42Z", "M24,40 L3,37 Q6,52 26,56Z", "M27,54 L9,56 Q15,68 33,69Z"]
    wings = "".join(path(feather, shaded(colour), mix(colour, BLACK, 0.45), 1.6) for feather in feathers[: rank // 2])
    dark = mix(colour, BLACK, 0.65)
    piece = Carver(Paint(WHITE, mix(colour, WHITE, 0.6), dark, dark, None)).by_letter()[letter]
    return both(wings) + place(shield(colour), 50, 50, 0.92) + place(piece, 50, 45, 0.48)


def disc(colour):
    return circle(50, 50, 46, shaded(colour), mix(colour, BLACK, 0.35), 2.5) + circle(50, 50, 38, BLACK, opacity=0.16)


def bolt():
    return path("M58,6 L22,56 H45 L39,94 L79,40 H54Z", *GILT)


def hint():
    rays = "".join(place(line("M50,3 V9", GOLD[0], 4), 50, 50, 1, turn) for turn in (-70, -35, 0, 35, 70))
    return (
        rays
        + path(symmetric("M0,17 C16,17 27,28 27,43 C27,57 14,62 13,75 L0,75"), ("#FFF3B5", "#F6B93B"), GOLD_EDGE)
        + line("M44,74 V58 L39,48 L50,53 L61,48 L56,58 V74", "#C9831A", 2.5)
        + line("M31,41 Q32,28 44,25", WHITE, 3.5, 0.8)
        + rect(42, 86, 16, 10, 5, "#66748F")
        + rect(36, 74, 28, 16, 4, shaded(STEEL), "#55627A")
        + line("M37,82 H63", "#55627A")
    )


def stopwatch():
    return (
        rect(41, 3, 18, 9, 3, *GILT)
        + rect(46, 11, 8, 8, 0, GOLD_EDGE)
        + circle(50, 56, 39, *GILT)
        + circle(50, 56, 31, (WHITE, "#DCE4F2"), GOLD_EDGE, 1.5)
        + place(path(wedge(27, 0, 110), "#FF7A6B"), 50, 56)
        + line("M50,35 V56 L68,63", "#26324D", 4.5)
        + circle(50, 56, 4.5, "#26324D")
    )


def gift():
    return (
        rect(16, 46, 68, 46, 5, ("#C92F3B", "#E8505A"), "#7F1820")
        + rect(10, 32, 80, 18, 5, shaded("#E8505A"), "#7F1820")
        + rect(42, 32, 16, 60, 1, *GILT)
        + both(path("M50,32 C42,8 22,6 22,20 C22,30 36,32 50,32Z", *GILT))
        + circle(50, 30, 6, *GILT)
    )


def piggy_bank():
    skin = shaded("#F58FB0"), "#9C3A5E"
    return (
        circle(47, 17, 12, *GILT)
        + line("M14,54 Q3,52 6,44 Q10,40 12,46", "#F58FB0", 3)
        + rect(25, 72, 14, 20, 5, *skin)
        + rect(55, 72, 14, 20, 5, *skin)
        + path("M12,56 C12,18 82,18 84,56 C84,94 12,94 12,56Z", *skin)
        + path("M60,34 Q62,20 75,20 Q78,30 73,40Z", *skin)
        + rect(78, 48, 17, 20, 7, shaded("#EE6F9A"), "#9C3A5E")
        + circle(88, 58, 2, "#9C3A5E")
        + circle(69, 50, 3.2, "#4A1A2C")
        + line("M37,36 Q46,33 55,35", "#7A2747", 3.5)
        + line("M21,54 Q22,46 28,41", WHITE, 3, 0.5)
    )


def book():
    return (
        path("M4,28 H96 V84 H58 Q50,90 42,84 H4Z", shaded("#2E9E68"), "#14523A")
        + both(path("M50,26 Q32,14 10,20 V76 Q32,71 50,81Z", (WHITE, "#E6DCC8"), "#9C8F78", 1.5))
        + place(Carver(GILDED).knight(), 30, 47, 0.4)
        + line("M59,36 Q70,30 82,32 M59,48 Q70,42 82,44 M59,60 Q70,54 82,56", "#9C8F78", 3)
    )


def puzzle():
    return path(
        "M14,28 H35 C24,4 64,4 53,28 H74 V49 C98,38 98,78 74,67 V88 H53 C62,66 26,66 35,88 H14 V67 C36,76 36,40 14,49Z",
        shaded("#62C43A"),
        "#2F7412",
        2.5,
    )


def padlock():
    return (
        line("M31,46 V31 a19,19 0 0 1 38,0 V46", STEEL, 10)
        + rect(17, 42, 66, 52, 10, *GILT)
        + circle(50, 63, 7, "#6E4308")
        + line("M50,65 V79", "#6E4308", 6)
    )


def crown():
    return (
        path(symmetric("M0,20 L19,50 L41,30 L34,74 L0,74"), *GILT)
        + both(circle(9, 28, 6, *GILT))
        + circle(50, 18, 7, *GILT)
        + rect(13, 71, 74, 13, 5, *GILT)
        + path("M50,47 l7,9 -7,9 -7,-9Z", "#E0434E")
    )


def thumb():
    return path("M31,47 Q43,38 46,22 Q57,19 57,32 L55,43 H70 Q78,44 76,52 L72,68 Q70,74 63,74 H39Z", WHITE) + rect(
        22, 46, 13, 28, 3, "#DCE4F2"
    )


def ticket():
    shape = path("M6,26 H94 V41 a9,9 0 0 0 0,18 V74 H6 V59 a9,9 0 0 0 0,-18Z", shaded("#E8505A"), "#7F1820")
    return place(shape + rect(22, 33, 56, 34, 4, "none", GOLD[0]) + place(star(), 50, 49, 0.27), 50, 50, 0.96, -16)


def bell():
    return circle(50, 84, 10, GOLD_EDGE) + path(symmetric("M0,10 C20,10 27,26 27,44 C27,62 33,68 39,78 L0,78"), *GILT)


def pictures():
    # What <sprite=N> shows inside a text.
    for number, drawing in enumerate((coin(), gem(), key(), stopwatch(), trophy(), star(), bell())):
        yield f"sprites/{number}", drawing
    yield from {
        "Coin": coin(),
        "Gem": gem(),
        "Key": key(),
        "Trophy": trophy(),
        "TrophySilver": trophy(STEEL),
        "TrophyBronze": trophy("#C98351"),
        "Star": star(),
        "StarSilver": star(shaded(STEEL), "#7F8DA6"),
        "StarEmpty": star("#222E4A", "#35466F"),
        "Hint": hint(),
        "Bolt": bolt(),
        "Stopwatch": stopwatch(),
        "Gift": gift(),
        "PiggyBank": piggy_bank(),
        "Book": book(),
        "Puzzle": puzzle(),
        "Lock": padlock(),
        "Crown": crown(),
        "Ticket": ticket(),
        "Like": disc("#3E9BEA") + thumb(),
        "SafeMove": shield("#5CBA2D") + line("M35,48 L46,60 L66,36", WHITE, 8),
        "RatingBooster": disc("#3E9BEA")
        + path(symmetric("M0,18 L24,47 L10,47 L10,77 L0,77"), (WHITE, "#CFF3B4"), WHITE, 3),
        "PowerMode": disc("#8447D6") + place(bolt(), 50, 50, 0.76),
        "Analysis": line("M66,66 L88,88", "#A8672F", 13)
        + circle(42, 42, 34, ("#8FE1FF", "#2F7FDB"), GOLD[1], 8)
        + place(Carver(IVORY).pawn(), 42, 40, 0.52),
        "Coins1": coin_stack(38, 74, 4) + place(coin(), 64, 64, 0.42, 10),
        "Coins2": coin_stack(52, 66, 7)
        + coin_stack(24, 76, 4)
        + coin_stack(78, 76, 3)
        + place(coin(), 51, 73, 0.38)
        + sparkle(82, 28, 14),
        "Coins3": bag(coin(), "#A8672F"),
        "Coins4": chest(*CHESTS["Red"], heap(coin())),
        "Gems1": scatter(gem(), [(32, 58, 0.44, -18), (62, 52, 0.62, 10)]),
        "Gems2": scatter(gem(), [(50, 36, 0.52, 0), (23, 58, 0.42, -22), (77, 58, 0.42, 22), (50, 68, 0.54, 0)])
        + sparkle(84, 22, 15),
        "Gems3": bag(gem(), "#7444C4"),
        "Gems4": chest(*CHESTS["epic"], heap(gem())),
    }.items()
    for name, (wood, metal) in CHESTS.items():
        yield f"chests/{name}", chest(wood, metal)
        yield f"chests/{name}Open", chest(wood, metal, heap(coin()) + place(gem(), 58, 41, 0.26, 14))
    for rank, (colour, letter) in enumerate(LEAGUES):
        yield f"leagues/{rank}", league(rank, colour, letter)
        yield f"leagues/{rank}Ring", circle(50, 50, 46.5, "none", linear(*shaded(colour)), 6.5)
        yield f"leagues/{rank}Trophy", trophy(colour)
        yield f"likes/{rank}", disc(colour) + thumb()
