"""Light effects and the prize wheel."""

from svg import *

WHEEL_COLOURS = ["#2F6FD0", "#E8505A", "#2E9E68", "#8447D6"]
WHEEL_SLOTS = 8


def wheel():
    """Slot 0 is centred on the top, and the others follow clockwise."""
    step = 360 / WHEEL_SLOTS
    slots = "".join(
        path(wedge(44, (i - 0.5) * step, (i + 0.5) * step), WHEEL_COLOURS[i % len(WHEEL_COLOURS)], GOLD[0], 0.6)
        for i in range(WHEEL_SLOTS)
    )
    bulbs = "".join(circle(*polar(46.6, i * step / 2), 1.3, "#FFFBE8", GOLD_EDGE, 0.3) for i in range(2 * WHEEL_SLOTS))
    return (
        circle(50, 50, 49.3, GOLD, GOLD_EDGE, 0.8)
        + slots
        + circle(50, 50, 44, fading(BLACK, 0.35), GOLD_EDGE, 0.8)
        + bulbs
        + circle(50, 50, 8, GOLD, GOLD_EDGE, 0.8)
        + path(star_outline(5, 2.4), GOLD_EDGE)
    )


def hand():
    outline = (
        "M27,56 V12 C27,2 42,2 42,12 V36 C44,29 56,30 56,39 C59,33 70,35 70,43 C73,38 84,40 84,49 V66 "
        "C84,84 74,94 58,94 H52 C40,94 34,89 27,79 L12,58 C7,50 17,43 23,51 Z"
    )
    edge = "#1C2740"
    return path(outline, linear(WHITE, "#DCE4F2"), edge, 4) + line("M42,36 V50 M56,39 V52 M70,43 V54", edge, 3)


def pictures():
    yield "Hand", hand()
    yield "Halo", "".join(circle(50, 50, radius, WHITE, opacity=0.055) for radius in (50, 41, 32))
    yield "Glow", circle(50, 50, 50, fading("#FFD670", 0.8))
    yield "Rays", (
        path(" ".join(wedge(50, turn, turn + 15) for turn in range(0, 360, 30)), fading("#FFD670", 0.55))
        + circle(50, 50, 50, fading("#FFD670", 0.25))
    )
    yield "Aura", "".join(circle(50, 50, radius, "#FFC94D", opacity=0.13) for radius in range(38, 49, 2))
    yield "Sparkle", sparkle(50, 50, 100, "#FFF3C4")
    yield "Wheel", wheel()
    yield "WheelPointer", path(
        symmetric("M0,6 C18,6 30,18 30,34 C30,54 10,74 0,95"), shaded("#E8505A"), WHITE, 5
    ) + circle(50, 35, 10, WHITE)
