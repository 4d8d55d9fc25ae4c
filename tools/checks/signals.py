#!/usr/bin/env python3
"""Checks that no shared signal is sent that nothing hears: a signal class that the code dispatches needs a listener,
a command or a wake somewhere in src/, or a comment at its declaration that says why nothing listens to it ("nothing
listens", "nobody listens"). A header and the source file of the same name are read as one, since a class injects its
signals in the one and listens to them in the other. Two signals of one name in two namespaces are two signals: a
name written without its namespace is the one that the file's own namespaces see."""
import collections
import pathlib
import re
import sys

DECLARATION = re.compile(r"^\s*struct (\w+)\s*:\s*(?:public\s+)?Signal<")
NAMESPACE = re.compile(r"\bnamespace ([\w:]+)\s*\{")
USING_NAMESPACE = re.compile(r"\busing namespace ([\w:]+)\s*;")
WHY_UNHEARD = re.compile(r"\b(?:nothing|nobody|no one|none)\b[^.]*\blisten", re.I)

Declaration = collections.namedtuple("Declaration", "name namespace path line why")


def sources():
    """The text of each header and source file in src/."""
    return {path: path.read_text() for path in sorted(pathlib.Path("src").rglob("*")) if path.suffix in (".h", ".cpp")}


def units(texts):
    """The text of each header and source file of the same name, read together."""
    joined = collections.defaultdict(str)
    for path, text in texts.items():
        joined[path.with_suffix("")] += text + "\n"
    return joined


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


def declarations(texts):
    """Every signal class, with the namespace last opened above it."""
    found = collections.defaultdict(list)
    for path, text in texts.items():
        lines = text.splitlines()
        namespace = ""
        for index, line in enumerate(lines):
            if opened := NAMESPACE.search(line):
                namespace = opened.group(1)
            if match := DECLARATION.search(line):
                name = match.group(1)
                found[name].append(Declaration(name, namespace, path, index + 1, says_why(lines, index)))
    return found


def resolve(candidates, qualifier, seen):
    """The declarations that a use of the name means: those of its written namespace, else those of a namespace that
    the file is in or uses; all of them where that decides nothing."""
    if len(candidates) == 1:
        return candidates
    if qualifier:
        chosen = [each for each in candidates if f"::{each.namespace}".endswith(f"::{qualifier.strip(':')}")]
    else:
        chosen = [each for each in candidates
                  if any(space == each.namespace or space.startswith(each.namespace + "::") or
                         f"::{each.namespace}".endswith(f"::{space}") for space in seen)]
    return chosen or candidates


def main():
    texts = sources()
    declared = declarations(texts)
    if len(declared) < 100:
        print("signals.py: found too few signal classes to check", file=sys.stderr)
        return 1

    heard, sent = set(), set()
    for text in units(texts).values():
        text = re.sub(r"//[^\n]*", "", text)
        seen = set(NAMESPACE.findall(text)) | set(USING_NAMESPACE.findall(text))
        for name, candidates in declared.items():
            if name not in text:
                continue
            qualified = rf"((?:[\w:]*::)?){name}\b"

            def mark(found, qualifier):
                found.update(resolve(candidates, qualifier, seen))

            # A command, a wake or any other template that takes the class, such as a dialog made at its signal.
            for use in re.finditer(rf"<(?:[^<>;{{}}]*[,\s])?{qualified}", re.sub(r"\b(?:Inject|Get)<", "(", text)):
                mark(heard, use.group(1))
            for got in re.finditer(rf"Get<{qualified}>\(\)\s*(\.\s*Dispatch)?", text):
                mark(sent if got.group(2) else heard, got.group(1))
            for member in re.finditer(rf"Inject<{qualified}>\s+(\w+)", text):
                variable = member.group(2)
                if re.search(rf"\b{variable}\s*(?:->|\.)\s*Dispatch\b", text):
                    mark(sent, member.group(1))
                if re.search(rf"\b(?:Listen\w*|Precede|Attach\w*|Serve\w*)\([^;]*\b{variable}\b", text) or \
                        re.search(rf"[(,]\s*\*?{variable}\s*[,)]", text):
                    mark(heard, member.group(1))

    faults = [f"{each.path}:{each.line}: {each.namespace}::{each.name} is sent, and nothing listens to it; "
              "say why at its declaration"
              for candidates in declared.values() for each in candidates
              if each in sent and each not in heard and not each.why]
    print("\n".join(sorted(faults)) or "Every signal sent is heard, or says why not.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
