#!/usr/bin/env python3
"""Checks the string tables: no key twice, every language with English's keys, placeholders and tags, and every key
that the code or a layout names as it stands (`Tr("Table", "key")`, `qsTranslate("Table", "key")`) in English. A
count's text may have a key of its own for each plural form of a language (`key_few`), beside the English `key`."""
import pathlib
import re
import sys

ROOT = pathlib.Path("assets/strings")
MARKS = re.compile(r"\{\d+\}|</?[a-z]+(?:=[^>]*)?>")
PLURAL_FORM = re.compile(r"_(zero|one|two|few|many|other)$")
ASKED = re.compile(r'\b(?:Tr|qsTranslate)\(\s*"(\w+)"\s*,\s*"(\w+)"\s*[,)]')


def english_key(key, english):
    """The English key that a key stands for: itself, or the count's key of which it is a plural form."""
    base = PLURAL_FORM.sub("", key)
    return key if key in english or base not in english else base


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


def asked_for(tables):
    """The keys that the code and the layouts name and English lacks."""
    faults = []
    for path in sorted(pathlib.Path("src").rglob("*")):
        if path.suffix in (".h", ".cpp", ".qml"):
            for number, line in enumerate(path.read_text().splitlines(), 1):
                faults += [f"{path}:{number}: {table}/{key} is not in English" for table, key in ASKED.findall(line)
                           if english_key(key, tables.get(table, {})) not in tables.get(table, {})]
    return faults


def main():
    faults = []
    tables = {}
    for source in sorted((ROOT / "en").glob("*.txt")):
        english = tables[source.stem] = read(source, faults)
        for language in sorted(folder for folder in ROOT.iterdir() if folder.name != "en"):
            path = language / source.name
            table = read(path, faults)
            plain = {english_key(key, english) for key in table}
            faults += [f"{path}: {key} is missing" for key in english if key not in plain]
            faults += [f"{path}: {key} is not in English" for key in table if english_key(key, english) not in english]
            faults += [f"{path}: {key} has other placeholders or tags than English" for key in table
                       if english_key(key, english) in english
                       and sorted(MARKS.findall(table[key])) != sorted(MARKS.findall(english[english_key(key, english)]))]
    faults += asked_for(tables)
    print("\n".join(faults))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
