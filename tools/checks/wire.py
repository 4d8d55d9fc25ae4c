#!/usr/bin/env python3
"""Checks that the names which the game and the server both speak are written only in `src/wire`: a string literal
elsewhere that spells an end reason, a move flag, the reason of a grant, an item's id or a kind of friend, or nearly does,
is a fault. Such a name comes from `Wire::Endings`, `Wire::MoveFlags`, `Wire::Rewards`, `Wire::Item` or `Wire::Friends`,
so that a misspelling on one side cannot compile."""
import pathlib
import re
import sys

WIRE = pathlib.Path("src/wire")
NAMES = {
    WIRE / "Endings.h": re.compile(r'std::string_view \w+ = "([A-Z_]+)";'),
    WIRE / "MoveFlags.h": re.compile(r'\{"([a-zA-Z]+)"'),
    WIRE / "Rewards.h": re.compile(r'inline constexpr char \w+\[\] = "([a-zA-Z]+)";'),
    WIRE / "Items.h": re.compile(r'inline constexpr char \w+\[\] = "([a-zA-Z]+)";'),
    WIRE / "Friends.h": re.compile(r'inline constexpr char \w+\[\] = "([A-Z]+)";'),
}
# A grant's reason as short as "lesson" is also an everyday word of other vocabularies, so only the longer ones count.
SHORTEST = {WIRE / "Rewards.h": 8}
LITERAL = re.compile(r'"([A-Za-z_]{5,})"')


def distance(a, b, most):
    """The edit distance of the two, or `most + 1` when it is more than `most`."""
    if abs(len(a) - len(b)) > most:
        return most + 1
    row = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        previous, row[0] = row[0], i
        for j, y in enumerate(b, 1):
            previous, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, previous + (x != y))
    return row[-1]


def main():
    names = {name for path, pattern in NAMES.items() for name in pattern.findall(path.read_text())
             if len(name) >= SHORTEST.get(path, 0)}
    if len(names) < 10:
        print("wire.py: found too few of the wire's names to check against", file=sys.stderr)
        return 1
    faults = []
    for path in sorted(pathlib.Path("src").rglob("*")):
        if path.suffix not in {".h", ".cpp"} or WIRE in path.parents:
            continue
        for number, line in enumerate(path.read_text().splitlines(), 1):
            if line.lstrip().startswith("//"):
                continue
            for literal in LITERAL.findall(line):
                # A name of another case, such as the rules library's "CastleKingSide", is another vocabulary.
                near = [name for name in names if literal[0].isupper() == name[0].isupper() and
                        distance(literal, name, 2) <= (1 if len(name) < 8 else 2)]
                if near:
                    faults.append(f"{path}:{number}: \"{literal}\" spells the wire's {near[0]}; name it from src/wire")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
