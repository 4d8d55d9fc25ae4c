#!/usr/bin/env python3
"""Reports where a finished build spent its time: the slowest units, the sums and the critical path.

usage: build-times.py BUILD_FOLDER [TOP]

It reads ninja's log and graph. If the build ran under compile-timer, each unit's processor time is shown beside its
wall time; otherwise only the wall time is known, which a busy machine stretches.
"""
import os
import re
import subprocess
import sys
from collections import defaultdict
from functools import lru_cache


def read_log(folder):
    """Each output's last (start, end) in milliseconds."""
    spans = {}
    with open(os.path.join(folder, ".ninja_log")) as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _, output, _ = line.rstrip("\n").split("\t")
            spans[output] = (int(start), int(end))
    return spans


def split_paths(text):
    paths, current, i = [], "", 0
    while i < len(text):
        c = text[i]
        if c == "$" and i + 1 < len(text):
            current += text[i + 1]
            i += 2
            continue
        if c == " ":
            if current:
                paths.append(current)
            current = ""
        else:
            current += c
        i += 1
    if current:
        paths.append(current)
    return paths


def read_graph(folder):
    """Each edge's outputs, rule and inputs (explicit, implicit and order-only alike)."""
    edges = []
    with open(os.path.join(folder, "build.ninja")) as graph:
        text = graph.read().replace("$\n", "")
    for line in text.splitlines():
        if not line.startswith("build "):
            continue
        match = re.match(r"build ((?:[^:$]|\$.)*): (\S+)(.*)", line)
        outputs = [p for p in split_paths(match.group(1)) if p != "|"]
        inputs = [p for p in split_paths(match.group(3)) if p not in ("|", "||")]
        edges.append((outputs, match.group(2), inputs))
    return edges


def read_discovered(folder):
    """The headers that each output was found to include, from ninja's dependency log."""
    found = defaultdict(list)
    text = subprocess.run(["ninja", "-C", folder, "-t", "deps"], capture_output=True, text=True).stdout
    target = None
    for line in text.splitlines():
        if line and not line.startswith(" "):
            target = line.split(":")[0]
        elif line.strip():
            found[target].append(line.strip())
    return found


def read_cpu(folder):
    cpu = {}
    path = os.path.join(folder, "compile-times.log")
    if os.path.exists(path):
        with open(path) as log:
            for line in log:
                user, system, wall, output = line.split(maxsplit=3)
                cpu[output.strip()] = (float(user) + float(system), float(wall))
    return cpu


def short(path):
    """A unit's source file, as far as the object's path tells it."""
    match = re.match(r"^(.*?)/?CMakeFiles/([^/]+)\.dir/(.*?)(\.o)?$", path)
    if not match:
        return path
    folder, target, rest, _ = match.groups()
    if rest.startswith("Unity/"):
        return f"{folder}: {target}, {rest.removeprefix('Unity/')}"
    if rest.startswith("cmake_pch"):
        return f"the precompiled header {target}"
    return "/".join(part for part in (folder, rest) if part).replace("/__/__", "")


def main():
    folder = sys.argv[1]
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    spans = read_log(folder)
    edges = read_graph(folder)
    discovered = read_discovered(folder)
    cpu = read_cpu(folder)

    producer = {}
    for index, (outputs, _, _) in enumerate(edges):
        for output in outputs:
            producer[output] = index

    def duration(index):
        times = [spans[o] for o in edges[index][0] if o in spans]
        return max((end - start for start, end in times), default=0) / 1000

    sys.setrecursionlimit(100000)

    @lru_cache(maxsize=None)
    def finish(index):
        """The longest chain of steps that ends with this edge, as (seconds, the chain's last step first)."""
        outputs, _, inputs = edges[index]
        needed = set(inputs)
        for output in outputs:
            needed.update(discovered.get(output, ()))
        best = (0.0, ())
        for path in needed:
            if path in producer and producer[path] != index:
                best = max(best, finish(producer[path]))
        return best[0] + duration(index), (index,) + best[1]

    built = [i for i, (outputs, rule, _) in enumerate(edges) if any(o in spans for o in outputs)]
    compiles = [i for i in built if edges[i][1].startswith("CXX_COMPILER") or edges[i][1].startswith("C_COMPILER")]
    links = [i for i in built if "LINKER" in edges[i][1]]
    others = [i for i in built if i not in set(compiles) | set(links)]
    first = min(spans[o][0] for o in spans)
    last = max(spans[o][1] for o in spans)

    def seconds(indices):
        return sum(duration(i) for i in indices)

    print(f"steps {len(built)}: {len(compiles)} compiles, {len(links)} links, {len(others)} others")
    print(f"wall clock from the first step's start to the last one's end: {(last - first) / 1000:.1f} s")
    print(f"sum of wall time: compiles {seconds(compiles):.0f} s, links {seconds(links):.0f} s, "
          f"others {seconds(others):.0f} s")
    unit_cpu = {i: cpu[edges[i][0][0]][0] for i in compiles if edges[i][0][0] in cpu}
    if unit_cpu:
        print(f"sum of the compiles' processor time: {sum(unit_cpu.values()):.0f} s ({len(unit_cpu)} timed)")

    print(f"\nslowest {top} units (processor / wall seconds):")
    key = (lambda i: unit_cpu.get(i, 0)) if unit_cpu else duration
    for i in sorted(compiles, key=key, reverse=True)[:top]:
        shown = f"{unit_cpu[i]:6.1f} / " if i in unit_cpu else ""
        print(f"  {shown}{duration(i):6.1f}  {short(edges[i][0][0])}")

    print("\nslowest links (wall seconds):")
    for i in sorted(links, key=duration, reverse=True)[:5]:
        print(f"  {duration(i):6.1f}  {short(edges[i][0][0])}")

    length, chain = max(finish(i) for i in built)
    print(f"\ncritical path, {length:.1f} s of wall time:")
    for i in reversed(chain):
        if duration(i) >= 0.05:
            print(f"  {duration(i):6.1f}  {short(edges[i][0][0])}")


main()
