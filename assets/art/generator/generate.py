#!/usr/bin/env python3
"""Redraws every generated picture in assets/art. Run it after changing a module of this folder."""

import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import characters
import effects
import pieces
import topics
import treasure
from svg import document

ART = Path(__file__).resolve().parent.parent

for module in (pieces, treasure, characters, effects, topics):
    for name, drawing in module.pictures():
        file = ART / f"{name}.svg"
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(document(drawing))

for key, chess_set in pieces.SETS.items():
    squares = {"light": chess_set.light_square, "dark": chess_set.dark_square}
    (ART / "skins" / key / "squares.json").write_text(json.dumps(squares) + "\n")
