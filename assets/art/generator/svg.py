"""Shapes for pictures on a 100 x 100 canvas, within what SVG Tiny can draw."""

import math
import re

WHITE = "#FFFFFF"
BLACK = "#000000"
GOLD = ("#FFE28A", "#E9A233")
GOLD_EDGE = "#A96A12"
_gradients = {}


def mix(first, second, share):
    channels = [(int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def shaded(colour):
    """The two ends of a gradient around a colour."""
    return mix(colour, WHITE, 0.25), mix(colour, BLACK, 0.12)


def _gradient(name, tag, geometry, stops):
    _gradients[name] = f'<{tag} id="{name}" {geometry}>{stops}</{tag}>'
    return f"url(#{name})"


def linear(start, end, across=False):
    stops = f'<stop offset="0" stop-color="{start}"/><stop offset="1" stop-color="{end}"/>'
    geometry = 'x1="0.25" y1="0" x2="1" y2="0.25"' if across else 'x1="0" y1="0" x2="0" y2="1"'
    return _gradient(f"{'h' if across else 'v'}{start[1:]}{end[1:]}", "linearGradient", geometry, stops)


def fading(colour, opacity):
    """Fades out from the middle of the canvas to its edge."""
    stops = "".join(
        f'<stop offset="{offset}" stop-color="{colour}" stop-opacity="{opacity * share:g}"/>'
        for offset, share in ((0, 1), (0.55, 0.4), (1, 0))
    )
    geometry = 'gradientUnits="userSpaceOnUse" cx="50" cy="50" r="50"'
    return _gradient(f"r{colour[1:]}{round(opacity * 100)}", "radialGradient", geometry, stops)


def _shape(tag, geometry, fill, stroke=None, width=2, opacity=1):
    """`fill` is a paint, or a pair of colours for a vertical gradient."""
    style = f'fill="{linear(*fill) if isinstance(fill, tuple) else fill}"'
    if stroke:
        style += f' stroke="{stroke}" stroke-width="{width}"'
    if opacity != 1:
        style += f' opacity="{opacity}"'
    return f"<{tag} {geometry} {style}/>\n"


def path(outline, *style, **named):
    return _shape("path", f'd="{outline}"', *style, **named)


def line(outline, colour, width=2, opacity=1):
    return path(outline, "none", colour, width, opacity)


def circle(x, y, radius, *style, **named):
    return _shape("circle", f'cx="{x:g}" cy="{y:g}" r="{radius:g}"', *style, **named)


def ellipse(x, y, rx, ry, *style, **named):
    return _shape("ellipse", f'cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"', *style, **named)


def rect(x, y, width, height, radius, *style, **named):
    return _shape("rect", f'x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}"', *style, **named)


def place(drawing, x, y, scale=1, turn=0):
    """Puts the middle of a drawing's canvas at (x, y)."""
    transform = f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g}) translate(-50 -50)"
    return f'<g transform="{transform}">\n{drawing}</g>\n'


def both(drawing):
    """A drawing and its mirror image."""
    return f'{drawing}<g transform="matrix(-1 0 0 1 100 0)">\n{drawing}</g>\n'


def symmetric(half):
    """Closes the right half of an outline ("M", "L", "C"; x counted from the middle) with its mirror image."""
    segments = [
        (command, [tuple(map(float, point.split(","))) for point in points.split()])
        for command, points in re.findall(r"([MLC])([^MLC]+)", half)
    ]

    def write(command, points, side):
        return command + " ".join(f"{50 + side * x:g},{y:g}" for x, y in points)

    right = [write(command, points, 1) for command, points in segments]
    left = [
        write(command, points[-2::-1] + [previous[-1]], -1)
        for (command, points), (_, previous) in zip(segments[1:], segments)
    ]
    return " ".join(right + left[::-1]) + "Z"


def polar(radius, degrees):
    """The point at an angle, clockwise from the top, around the middle of the canvas."""
    angle = math.radians(degrees)
    return round(50 + radius * math.sin(angle), 2), round(50 - radius * math.cos(angle), 2)


def star_outline(outer, inner, points=5):
    corners = (polar(inner if i % 2 else outer, i * 180 / points) for i in range(2 * points))
    return "M" + " L".join(f"{x},{y}" for x, y in corners) + "Z"


def wedge(radius, start, end):
    (x1, y1), (x2, y2) = polar(radius, start), polar(radius, end)
    return f"M50,50 L{x1},{y1} A{radius},{radius} 0 0 1 {x2},{y2}Z"


def sparkle(x, y, size, colour=WHITE):
    return place(path("M50,0 Q56,44 100,50 Q56,56 50,100 Q44,56 0,50 Q44,44 50,0Z", colour), x, y, size / 100)


def document(drawing):
    used = "\n".join(_gradients[name] for name in sorted(set(re.findall(r"url\(#(\w+)\)", drawing))))
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">\n'
        f'<defs>{used}</defs>\n<g stroke-linejoin="round" stroke-linecap="round">\n{drawing}</g>\n</svg>\n'
    )
