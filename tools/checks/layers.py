#!/usr/bin/env python3
"""Holds the layer rule of docs/architecture.md: a folder includes only from the rows above its own."""
import pathlib
import re
import sys

ROWS = [["core", "wire"], ["platform"], ["utils"], ["chessboard", "ai-plugin", "video-plugin", "audio-plugin",
         "backend-client"], ["contracts"],
        ["chess", "models"], ["widgets"], ["features"], ["server"], ["app"]]
ROW = {folder: index for index, row in enumerate(ROWS) for folder in row}
MAY_INCLUDE_QT = {"platform", "audio-plugin", "app"}


def unit(path):
    """The folder that is one target: each feature is its own."""
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "features" else parts[0]


def objection(source, included, system):
    layer, other = source.split("/")[0], included.split("/")[0]
    if system:
        return "only platform/, audio-plugin/ and app/ include Qt" if re.match(r"Q[A-Zt]", included) and layer not in MAY_INCLUDE_QT else None
    if other not in ROW:
        return "includes start at src/"
    if layer == "server" and other not in ("server", "core", "wire"):
        return "the server knows only core/ and wire/"
    if unit(source) == unit(included) or ROW[other] < ROW[layer]:
        return None
    return f"{unit(source)}/ may not include {unit(included)}/"


def main():
    faults = 0
    for path in sorted(pathlib.Path("src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            for bracket, included in re.findall(r'^#include (["<])([^">]+)', path.read_text(), re.M):
                if reason := objection(path.relative_to("src").as_posix(), included, bracket == "<"):
                    print(f"{path}: {included}: {reason}")
                    faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
