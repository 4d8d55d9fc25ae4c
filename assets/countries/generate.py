#!/usr/bin/env python3
"""Writes the country names of the other languages from the system's ISO 3166 lists:
generate.py OUTPUT_FOLDER LOCALE=CATALOGUE...

Each LOCALE gets OUTPUT_FOLDER/LOCALE/CountryTable.txt, one `CODE = name` a line, from the catalogue of that name
(such as "pt_BR"). English names are the game's own; a name that a catalogue lacks stays English in the game.
"""

import gettext
import json
import pathlib
import sys

CODES = pathlib.Path("/usr/share/iso-codes/json/iso_3166-1.json")
CATALOGUES = pathlib.Path("/usr/share/locale")


def names(catalogue):
    """The translated names by code; a country's everyday name before its formal one."""
    translations = gettext.translation("iso_3166-1", CATALOGUES, languages=[catalogue])._catalog
    table = {}
    for country in json.loads(CODES.read_text())["3166-1"]:
        for english in (country.get("common_name"), country["name"]):
            if english in translations:
                table[country["alpha_2"]] = translations[english]
                break
    return table


def main():
    output = pathlib.Path(sys.argv[1])
    for pair in sys.argv[2:]:
        locale, _, catalogue = pair.partition("=")
        lines = [f"{code} = {name}\n" for code, name in sorted(names(catalogue).items()) if "\n" not in name]
        (output / locale).mkdir(parents=True, exist_ok=True)
        (output / locale / "CountryTable.txt").write_text("".join(lines))


if __name__ == "__main__":
    main()
