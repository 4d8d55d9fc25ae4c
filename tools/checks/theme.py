#!/usr/bin/env python3
"""Checks that layouts take their colours and type sizes from the theme: no colour written out, no text size off the
type scale. Only the theme itself holds colour values, and on the code's side `widgets/Colors.h`, from which the
features and widgets take the colours that they pick at run time."""
import pathlib
import re
import sys

ROOTS = [pathlib.Path("src"), pathlib.Path("tools/gallery")]
THEME = pathlib.Path("src/widgets/kit/Theme.qml")
CODE_ROOTS = [pathlib.Path("src/features"), pathlib.Path("src/widgets")]
CODE_COLOURS = pathlib.Path("src/widgets/Colors.h")
CODE_COLOUR = re.compile(r'\bColor::Rgb\(0x|"#[0-9A-Fa-f]{3,8}"')
COLOUR = re.compile(r'"#[0-9A-Fa-f]{3,8}"|\b(?:color|Color)\s*:\s*"(?!transparent")[a-z]+"')
SIZE = re.compile(r"(?:\bsize|font\.pixelSize)\s*:\s*(\d+)\b")
OPENER = re.compile(r"([A-Z]\w*)\s*\{|\}")
# The kinds of item whose `size` is the size of their text.
TEXTS = {"Label", "Heading", "Caption", "Paragraph", "TextButton", "Amount", "Chip", "Tooltip", "CurrencyPill",
         "StatTile", "Button"}


def faults_of(path):
    faults = []
    kinds = []
    for number, line in enumerate(path.read_text().splitlines(), 1):
        if COLOUR.search(line):
            faults.append(f"{path}:{number}: a colour that is not the theme's")
        for match in SIZE.finditer(line):
            opened = re.findall(r"([A-Z]\w*)\s*\{", line[: match.start()])
            kind = opened[-1] if opened else (kinds[-1] if kinds else "")
            if kind in TEXTS:
                faults.append(f"{path}:{number}: a text size of {match.group(1)}; the theme's sizes are named")
        for match in OPENER.finditer(line):
            if match.group(0) == "}":
                if kinds:
                    kinds.pop()
            else:
                kinds.append(match.group(1))
    return faults


def main():
    faults = []
    for root in ROOTS:
        for path in sorted(root.rglob("*.qml")):
            if path != THEME:
                faults += faults_of(path)
    for root in CODE_ROOTS:
        for path in sorted(root.rglob("*")):
            if path.suffix in (".h", ".cpp") and path != CODE_COLOURS:
                faults += [f"{path}:{number}: a colour that is not in widgets/Colors.h"
                           for number, line in enumerate(path.read_text().splitlines(), 1) if CODE_COLOUR.search(line)]
    print("\n".join(faults) or "Every layout takes its colours and type sizes from the theme.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
