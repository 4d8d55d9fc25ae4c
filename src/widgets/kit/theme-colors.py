#!/usr/bin/env python3
"""Writes the theme's colours as a C++ header, so that code and layouts read the same values from Theme.qml."""
import pathlib
import re
import sys

COLOUR = re.compile(r'^\s*readonly property color (\w+): "#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})"', re.M)


def main(theme, header):
    rows = []
    for name, hex_value in COLOUR.findall(pathlib.Path(theme).read_text()):
        alpha, rgb = (hex_value[:2], hex_value[2:]) if len(hex_value) == 8 else ("FF", hex_value)
        rows.append(f"inline constexpr Color {name} = Color::Rgb(0x{rgb.upper()}, 0x{alpha.upper()} / 255.f);")
    text = "\n".join(["// Made by the build from Theme.qml.", "#pragma once", "", '#include "core/Geometry.h"', "",
                      "namespace Quorvex::Theme {", *rows, "} // namespace Quorvex::Theme", ""])
    out = pathlib.Path(header)
    if not out.exists() or out.read_text() != text:
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(text)


if __name__ == "__main__":
    main(*sys.argv[1:])
