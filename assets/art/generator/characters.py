"""Avatars, moods, the computer's ten kings and the coach."""

from svg import *

INK = "#26222B"
PINK = "#F59AA8"
CREAM = "#FFF4E2"


def eyes(x=38, y=49, radius=4):
    return "".join(
        circle(at, y, radius, INK) + circle(at - radius / 3, y - radius / 3, radius / 3, WHITE) for at in (x, 100 - x)
    )


def snout(y=60):
    return ellipse(50, y, 4.5, 3.2, INK) + both(line(f"M50,{y + 2} Q49,{y + 9} 43,{y + 7}", INK, 1.8))


def head(colour, rx=30, ry=27):
    return ellipse(50, 54, rx, ry, shaded(colour))


def round_ears(colour, inner, radius=10, x=28, y=31):
    return both(circle(x, y, radius, colour) + circle(x, y, radius * 0.55, inner))


def pointed_ears(colour, inner):
    return both(path("M22,46 L25,17 L46,31Z", colour, colour, 3) + path("M27,38 L28.5,24 L39,31Z", inner))


def avatars():
    muzzle = ellipse(50, 65, 13, 11, CREAM)
    return [
        pointed_ears("#A9B2C3", PINK)
        + head("#A9B2C3")
        + eyes()
        + snout()
        + both(line("M30,60 L15,57 M30,65 L16,68", WHITE, 1.5)),
        pointed_ears("#F08332", INK)
        + head("#F08332")
        + both(path("M20,54 Q40,52 50.5,68 V81 Q23,80 20,54Z", CREAM))
        + eyes()
        + snout(66),
        round_ears("#9C6739", "#D8A878") + head("#9C6739") + muzzle + eyes() + snout(),
        round_ears(INK, INK)
        + head("#F7F7FA")
        + both(place(ellipse(50, 50, 7.5, 10, INK), 37, 51, 1, 25) + circle(38, 49, 2.6, WHITE))
        + snout(62),
        pointed_ears("#86603F", "#86603F")
        + head("#86603F")
        + both(circle(37, 50, 12.5, CREAM) + circle(37, 50, 8, "#F6B93B"))
        + eyes(37, 50, 5)
        + path("M44,59 H56 L50,71Z", "#F6B93B"),
        both(circle(33, 33, 12, "#8CD863"))
        + head("#6CC93C", 33, 24)
        + both(circle(33, 33, 8, WHITE) + circle(27, 58, 4, PINK))
        + eyes(34, 33)
        + line("M35,58 Q50,71 65,58", INK, 2.5),
        pointed_ears("#F28FA0", "#D96A80")
        + head("#F7A9B5")
        + eyes(36, 47)
        + ellipse(50, 63, 12, 9, "#E8798F")
        + both(ellipse(45.5, 63, 2, 3.2, "#8F3448")),
        path(star_outline(38, 32, 12), "#A9541C", "#A9541C", 5)
        + round_ears("#F4B84A", "#C9831A", 7, 32, 32)
        + head("#F4B84A", 25, 24)
        + ellipse(50, 65, 11, 9, CREAM)
        + eyes(40)
        + snout(),
        ellipse(50, 52, 31, 31, shaded("#263149"))
        + both(ellipse(40, 55, 14, 18, WHITE))
        + ellipse(50, 66, 20, 13, WHITE)
        + eyes(39, 51)
        + path("M42,59 Q50,54 58,59 L50,68Z", "#F59A23"),
        both(ellipse(38, 27, 7.5, 18, "#F4F1F5") + ellipse(38, 27, 3.5, 12, PINK))
        + ellipse(50, 60, 27, 24, shaded("#F4F1F5"))
        + eyes(39, 56)
        + snout(65)
        + both(circle(31, 66, 4, PINK)),
        line("M50,30 V19", "#8794AB", 3)
        + circle(50, 17, 4.5, "#FF6B6B")
        + rect(16, 46, 68, 16, 5, "#8794AB")
        + rect(22, 29, 56, 49, 13, shaded("#C5D0E2"))
        + rect(28, 39, 44, 20, 10, "#1B2540")
        + both(circle(39, 49, 4.5, "#5FD0FF"))
        + line("M41,68 H59", "#55627A", 3.5),
        round_ears("#98A1B0", "#EDE6EE", 14, 25, 38)
        + head("#A9B2C0", 28, 26)
        + eyes(36, 51, 3.5)
        + ellipse(50, 59, 6.5, 9.5, INK)
        + line("M45,73 Q50,76 55,73", INK, 1.8),
    ]


def moods():
    brown = "#5A3608"

    def face(colours=("#FFE066", "#F5AE2B")):
        return circle(50, 51, 44, colours, mix(colours[1], BLACK, 0.2))

    def grin(depth=86):
        return path(f"M27,58 H73 C71,{depth} 29,{depth} 27,58Z", brown) + path("M31,60 H69 L67,66 H33Z", WHITE)

    eye = ellipse(35, 42, 4.5, 7, brown)
    smile = line("M32,63 Q50,80 68,63", brown, 4.5)
    return {
        "Default": face() + both(eye) + line("M36,67 Q50,73 64,67", brown, 4.5),
        "Smile": face() + both(eye + circle(23, 58, 6, "#FF8A5C", opacity=0.55)) + smile,
        "Smirk": face()
        + both(line("M26,42 H43", brown, 4))
        + circle(39, 46, 4, brown)
        + circle(70, 46, 4, brown)
        + line("M38,71 Q60,74 70,61", brown, 4.5),
        "Geek": face()
        + both(circle(33, 43, 13, WHITE, INK, 4))
        + line("M46,42 H54", INK, 4)
        + eyes(34, 43, 4.5)
        + rect(43, 71, 14, 9, 2, WHITE)
        + smile,
        "Cool": face()
        + both(path("M13,34 H47 C47,62 15,62 13,34Z", INK) + line("M21,40 L27,40", WHITE, 2.5, 0.5))
        + line("M9,36 H91", INK, 4)
        + line("M36,68 Q52,79 67,66", brown, 4.5),
        "Devil": both(path("M14,34 Q5,18 11,4 Q19,15 34,14Z", "#7A35C2"))
        + face(("#C08AF7", "#8A45D6"))
        + both(line("M25,34 L43,43", INK, 4) + circle(35, 48, 4.5, INK))
        + line("M30,63 Q50,82 70,63", INK, 4.5),
        "Lol": face()
        + both(line("M26,33 L41,41 L26,47", brown, 4) + path("M18,48 Q1,58 6,67 Q17,73 18,48Z", "#5FD0FF"))
        + grin(90),
        "Wink": face() + eye + line("M57,44 Q65,37 74,44", brown, 4.5) + smile,
        "Goofy": face()
        + circle(34, 40, 12, WHITE)
        + circle(67, 42, 8, WHITE)
        + circle(37, 43, 5, brown)
        + circle(65, 39, 4, brown)
        + grin(82)
        + path("M41,70 H61 V80 a10,10 0 0 1 -20,0Z", "#F2637B"),
    }


BEARDS = {
    "none": "",
    "moustache": "",
    "goatee": "M0,70 L7,69 C7,77 3,82 0,84",
    "short": "M0,62 C10,60 17,60 21,50 C23,70 13,81 0,81",
    "long": "M0,62 C10,60 17,60 21,50 C25,72 12,86 0,93",
}
CROWNS = [
    "M0,21 L8,29 L18,23 L18,36 L0,36",
    "M0,14 L10,27 L23,18 L20,36 L0,36",
    "M0,9 L7,24 L14,13 L17,26 L27,17 L21,36 L0,36",
]
# Backdrop, robe, skin, hair, beard, crown and its metal, from the weakest king to the strongest.
KINGS = [
    ("#8FD17A", "#3E9B4F", "#FFD9B8", "#D9822B", "none", 0, "#D9A066"),
    ("#7CCFC4", "#21867E", "#C98E62", "#2B2020", "none", 0, "#C98351"),
    ("#7FC1F2", "#2F6FC4", "#FBD0AC", "#E3B94E", "moustache", 0, "#C5D0E2"),
    ("#8FA3F0", "#4450B8", "#8F5C3B", "#1E1819", "goatee", 1, "#C5D0E2"),
    ("#F2CE73", "#B8642A", "#FBD0AC", "#B5481F", "short", 1, "#C5D0E2"),
    ("#F5A765", "#A93C2A", "#E3AC7F", "#4A2E1C", "goatee", 1, "#F2B845"),
    ("#EE8484", "#8C2A3C", "#A56B45", "#27202A", "short", 1, "#F2B845"),
    ("#B48AEA", "#5A2FA3", "#F3C6A2", "#9AA0AC", "long", 2, "#F2B845"),
    ("#4E6AAE", "#1B2A57", "#E8BC98", "#F4F4F8", "long", 2, "#9FE4FF"),
    ("#8E1F2E", "#1C1824", "#D9B8A6", "#1A161E", "long", 2, "#FFCE45"),
]


def portrait(backdrop, robe, skin, hair, beard, frown=0):
    shoulders = path("M17,87.5 Q26,74 50,73 Q74,74 83,87.5 A50,50 0 0 1 17,87.5Z", shaded(robe))
    collar = both(path("M50,86 Q34,86 27,78 Q33,72 42,71Z", "#F7F3EC"))
    face = (
        ellipse(50, 45, 24, 21, hair)
        + both(circle(28, 53, 4.5, mix(skin, BLACK, 0.08)))
        + ellipse(50, 53, 21, 23, shaded(skin))
        + eyes(41.5, 50, 2.7)
        + both(line(f"M36,{44 - frown / 2:g} L46,{43 + frown:g}", mix(hair, BLACK, 0.2), 2.4))
    )
    whiskers = path(symmetric(BEARDS[beard]), shaded(hair)) if BEARDS[beard] else ""
    mouth = line(f"M44,66.5 Q50,{72 - frown * 1.5:g} 56,66.5", "#A5463E", 2.2)
    moustache = "" if beard == "none" else both(path("M50,60 Q41,57 35,66 Q45,67 50,63Z", mix(hair, BLACK, 0.12)))
    nose = ellipse(50, 57, 3.6, 3, mix(skin, "#A5463E", 0.25))
    return circle(50, 50, 50, shaded(backdrop)) + shoulders + collar + face + whiskers + mouth + moustache + nose


def king(level, backdrop, robe, skin, hair, beard, crown, metal):
    style = (shaded(metal), mix(metal, BLACK, 0.4), 1.3)
    return (
        portrait(backdrop, robe, skin, hair, beard, max(-1, (level - 4) / 2))
        + path(symmetric(CROWNS[crown]), *style)
        + rect(28, 32, 44, 6.5, 3, *style)
        + (circle(50, 26, 3, "#E0434E") if crown else "")
    )


def coach():
    return (
        portrait("#58B79A", "#34456E", "#F3C6A2", "#D5D9E2", "short", -1)
        + path("M29,42 Q30,24 52,25 Q71,25 71,42 Q58,32 44,35 Q34,36 29,42Z", "#D5D9E2")
        + both(circle(41, 50.5, 6.5, "none", INK, 1.7))
        + line("M47.5,50 H52.5", INK, 1.7)
    )


def pictures():
    for number, drawing in enumerate(avatars(), 1):
        yield f"avatars/Avatar{number}", drawing
    yield "avatars/Default", (
        circle(50, 50, 50, "#35466F")
        + circle(50, 39, 17, "#9AA7BD")
        + path("M18,88.4 Q22,63 50,63 Q78,63 82,88.4 A50,50 0 0 1 18,88.4Z", "#9AA7BD")
    )
    for name, drawing in moods().items():
        yield f"moods/{name}", drawing
    for level, looks in enumerate(KINGS, 1):
        yield f"kings/{level}", king(level, *looks)
    yield "Coach", coach()
