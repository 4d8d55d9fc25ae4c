#!/usr/bin/env python3
"""Checks that no shared signal is sent that nothing hears: a signal class that the code dispatches needs a listener,
a command or a wake somewhere in src/, or a comment at its declaration that says why nothing listens to it ("nothing
listens", "nobody listens"). A header and the source file of the same name are read as one, since a class injects its
signals in the one and listens to them in the other."""
import collections
import pathlib
import re
import sys

DECLARATION = re.compile(r"struct (\w+)\s*:\s*(?:public\s+)?Signal<")
WHY_UNHEARD = re.compile(r"\b(?:nothing|nobody|no one|none)\b[^.]*\blisten", re.I)


def units():
    """The text of each header and source file of the same name, read together."""
    texts = collections.defaultdict(str)
    for path in sorted(pathlib.Path("src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            texts[path.with_suffix("")] += path.read_text() + "\n"
    return texts


def says_why(lines, index):
    """Whether the declaration's line, or the comment right above it, says why nothing listens."""
    if WHY_UNHEARD.search(lines[index]):
        return True
    above = index - 1
    while above >= 0 and lines[above].lstrip().startswith("//"):
        if WHY_UNHEARD.search(lines[above]):
            return True
        above -= 1
    return False


def main():
    declared = {}
    for path in sorted(pathlib.Path("src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            lines = path.read_text().splitlines()
            for index, line in enumerate(lines):
                if match := DECLARATION.search(line):
                    declared[match.group(1)] = (path, index + 1, says_why(lines, index))
    if len(declared) < 100:
        print("signals.py: found too few signal classes to check", file=sys.stderr)
        return 1

    heard, sent = set(), set()
    for text in units().values():
        text = re.sub(r"//[^\n]*", "", text)
        for name in declared:
            if name not in text:
                continue
            qualified = rf"(?:[\w:]*::)?{name}\b"
            # A command, a wake or any other template that takes the class, such as a dialog made at its signal.
            if re.search(rf"<(?:[^<>;{{}}]*[,\s])?{qualified}", re.sub(r"\b(?:Inject|Get)<", "(", text)):
                heard.add(name)
            for got in re.finditer(rf"Get<{qualified}>\(\)\s*(\.\s*Dispatch)?", text):
                (sent if got.group(1) else heard).add(name)
            for member in re.finditer(rf"Inject<{qualified}>\s+(\w+)", text):
                variable = member.group(1)
                if re.search(rf"\b{variable}\s*(?:->|\.)\s*Dispatch\b", text):
                    sent.add(name)
                if re.search(rf"\b(?:Listen\w*|Precede|Attach\w*|Serve\w*)\([^;]*\b{variable}\b", text) or \
                        re.search(rf"[(,]\s*\*?{variable}\s*[,)]", text):
                    heard.add(name)

    faults = [f"{path}:{line}: {name} is sent, and nothing listens to it; say why at its declaration"
              for name, (path, line, why) in sorted(declared.items()) if name in sent and name not in heard and not why]
    print("\n".join(faults) or "Every signal sent is heard, or says why not.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
