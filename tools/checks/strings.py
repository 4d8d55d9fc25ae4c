#!/usr/bin/env python3
"""Checks the string tables: no key twice, and every language with English's keys, placeholders and tags."""
import pathlib
import re
import sys

ROOT = pathlib.Path("assets/strings")
MARKS = re.compile(r"\{\d+\}|</?[a-z]+(?:=[^>]*)?>")


def read(path, faults):
    table = {}
    for number, line in enumerate(path.read_text().splitlines() if path.exists() else [], 1):
        if not line or line.startswith("#"):
            continue
        key, separator, text = line.partition(" = ")
        if not separator or not text:
            faults.append(f"{path}:{number}: not `key = text`")
        elif key in table:
            faults.append(f"{path}:{number}: {key} stands twice")
        table[key] = text
    return table


def main():
    faults = []
    for source in sorted((ROOT / "en").glob("*.txt")):
        english = read(source, faults)
        for language in sorted(folder for folder in ROOT.iterdir() if folder.name != "en"):
            path = language / source.name
            table = read(path, faults)
            faults += [f"{path}: {key} is missing" for key in english if key not in table]
            faults += [f"{path}: {key} is not in English" for key in table if key not in english]
            faults += [f"{path}: {key} has other placeholders or tags than English" for key in table
                       if key in english and sorted(MARKS.findall(table[key])) != sorted(MARKS.findall(english[key]))]
    print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
