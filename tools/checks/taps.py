#!/usr/bin/env python3
"""Checks that every tap plays its click: the code takes a button's `clicked` through `OnTap`, which plays it, and a
layout leaves its taps to the code. A bare `Listen` on a click, or a click under another name, needs a comment on the
lines above it that says where its sound comes from; a layout's `onClicked`, the kit's too, may only pass the tap on as
a signal that the layout declares, and the code that hears that signal plays the click, which a comment above it
names."""
import pathlib
import re
import sys

KIT = pathlib.Path("src/widgets/kit")
# The kit's one tappable item, whose `clicked` is what `OnTap` listens to.
TAPPABLE = KIT / "Tappable.qml"
# Where a button's click is declared, and where `OnTap` listens to it.
HOMES = {pathlib.Path("src/platform/scene/Node.h"), pathlib.Path("src/widgets/OnTap.h")}
CLICK = r'(?:[\w.>\-]*\bclicked\b|\w*\.?Event\("clicked"\))'
BARE_LISTEN = re.compile(rf"\bListen\(\s*{CLICK}")
ALIAS = re.compile(rf"Signal<>&\s*\w+\s*=\s*{CLICK}")
ON_CLICKED = re.compile(r"\bonClicked\s*:\s*(.*)$")
# `onClicked: root.picked(index)`: the tap goes on to the code as the layout's own signal.
PASSED_ON = re.compile(r"\w+\.(\w+)\([^()]*(?:\([^()]*\))?[^()]*\)\s*$")
# A comment, not the `//` of an address in a string.
COMMENT = re.compile(r"(?:^|\s)//")


def qml_commented(lines, index):
    """Whether a comment stands on the line or on the line right above it."""
    return bool(COMMENT.search(lines[index])) or (index > 0 and lines[index - 1].lstrip().startswith("//"))


def commented(lines, index):
    """Whether a comment stands on the line, or right above it and the clicks declared or listened to before it."""
    if "//" in lines[index]:
        return True
    above = index - 1
    while above >= 0 and (not lines[above].strip() or ALIAS.search(lines[above]) or BARE_LISTEN.search(lines[above])):
        above -= 1
    return above >= 0 and lines[above].lstrip().startswith("//")


def main():
    faults = []
    for path in sorted(pathlib.Path("src").rglob("*")):
        if path.suffix in (".h", ".cpp") and path not in HOMES:
            lines = path.read_text().splitlines()
            for index, line in enumerate(lines):
                if line.lstrip().startswith("//"):
                    continue
                if BARE_LISTEN.search(line) and not commented(lines, index):
                    faults.append(f"{path}:{index + 1}: a bare Listen on a click is silent; take it through OnTap")
                elif ALIAS.search(line) and not commented(lines, index):
                    faults.append(f"{path}:{index + 1}: a click under another name; say where its sound comes from")
        elif path.suffix == ".qml" and path != TAPPABLE:
            text = path.read_text()
            lines = text.splitlines()
            for index, line in enumerate(lines):
                if not (handler := ON_CLICKED.search(line)):
                    continue
                passed = PASSED_ON.match(handler.group(1).strip())
                # Only a signal that the layout declares passes the tap on; any other call handles it.
                if not passed or not re.search(rf"\bsignal\s+{passed.group(1)}\b", text):
                    faults.append(f"{path}:{index + 1}: the layout handles a tap itself, silently; give the node an "
                                  "id and take it through OnTap")
                elif not qml_commented(lines, index):
                    faults.append(f"{path}:{index + 1}: a tap passed on is silent unless the code that hears it plays "
                                  "the click; say where, or give the node an id and take it through OnTap")
    print("\n".join(faults) or "Every tap goes through OnTap or says where its sound comes from.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
