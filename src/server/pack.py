#!/usr/bin/env python3
"""Packs text files for the server: pack.py (source | bundle) OUTPUT FILE..."""
import json
import pathlib
import sys

SOURCE = """#include "server/config/BuiltInFiles.h"

const std::map<std::string_view, std::string_view>& Quorvex::Server::BuiltInFiles() {{
    static const std::map<std::string_view, std::string_view> files = {{{}}};
    return files;
}}
"""


def source(files):
    return SOURCE.format(",\n".join(f'{{"{name}", R"packed({text})packed"}}' for name, text in files.items()))


def bundle(files):
    return json.dumps({"files": files})


def main():
    form, output, *inputs = sys.argv[1:]
    files = {path.name: path.read_text(encoding="utf-8") for path in map(pathlib.Path, inputs)}
    output = pathlib.Path(output)
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text({"source": source, "bundle": bundle}[form](files), encoding="utf-8")


if __name__ == "__main__":
    main()
