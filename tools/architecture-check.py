#!/usr/bin/env python3
"""Checks the include structure of the sources against the layering rules.

    tools/architecture-check.py [SRC_DIR]      (default: Src beside tools/)

Fails (status 1) when
  - a file of core/ includes a file of another folder;
  - a file of contests/ includes a file of shell/ or windows/;
  - a file of hardware/ or config/ includes a file of shell/ or windows/;
  - a file of windows/ includes the main frame (shell/quon_frame_ui.h) and
    is not on the list below of the files that still do;
  - a file outside shell/ defines a member of the main frame (QuonFrame) and
    is not on the list below of the files that still do;
  - the joined include knot grows: more components in the largest knot, or
    more components in knots altogether, than the figures below.

The include graph is read joined, as a maintainer reads it: a header and
the files that implement it are one component (foo.h with foo.cpp, and a
file of `Frame::` member definitions with the header that defines the class
`Frame`).  A knot is a set of two or more components that include each
other in a loop (a strongly connected component of the joined graph).

The list and the figures hold the structure as it is; they may only go
down.  When the sources are better than they say, the check passes and
names the figure or the line to lower, so the next change cannot take the
gain back unnoticed.
"""

import os
import re
import sys

# The log windows that still include the main frame.  None may be added: the
# windows reach the main window through their host (windows/log_window_host_ui.h).
WINDOWS_INCLUDING_FRAME = set()
FRAME_HEADER = "shell/quon_frame_ui.h"

# The files outside shell/ that still define members of the main frame.  None
# may be added.
FRAME_MEMBERS_OUTSIDE_SHELL = set()
FRAME_CLASS = "QuonFrame"

# The joined include knots as they are: the largest has this many
# components, and all of them together this many.
LARGEST_KNOT_COMPONENTS = 2
KNOT_COMPONENTS_IN_ALL = 6

# Of a knot that grew, this many of the includes that tie it are shown.
TIES_SHOWN = 40

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
# A class or struct defined (not only declared) in a header.
CLASS_DEFINED = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*(?::(?!:)|\{|$)")
# A member defined at the start of a line: `... Name::member(`.
MEMBER_DEFINED = re.compile(r"^(?!\s)(?!return\b)[^;(]*?\b(\w+)::~?\w+\s*\(")


def source_files(src):
    found = []
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                found.append(os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/"))
    return sorted(found)


def read_lines(src, path):
    with open(os.path.join(src, path), encoding="utf-8", errors="replace") as f:
        return f.read().split("\n")


def includes_of(files, lines):
    """Each file's includes of files of the tree, with their line numbers."""
    known = set(files)
    result = {}
    for path in files:
        found = []
        for number, line in enumerate(lines[path], 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if target not in known:
                beside = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, "/")
                if beside not in known:
                    continue
                target = beside
            found.append((target, number))
        result[path] = found
    return result


def components_of(files, lines):
    """The component each file belongs to, named by one of its files."""
    parent = {f: f for f in files}

    def find(f):
        while parent[f] != f:
            parent[f] = parent[parent[f]]
            f = parent[f]
        return f

    def join(named, other):
        """Puts other's component into named's (which keeps its name)."""
        named, other = find(named), find(other)
        if named != other:
            parent[other] = named

    by_stem = {}
    for f in files:
        by_stem.setdefault(os.path.splitext(f)[0], []).append(f)
    for group in by_stem.values():
        header = next((f for f in group if f.endswith(".h")), group[0])
        for f in group:
            join(header, f)

    defined_in = {}
    for f in files:
        if f.endswith(".h"):
            for line in lines[f]:
                m = CLASS_DEFINED.match(line)
                if m and not line.rstrip().endswith(";"):
                    defined_in.setdefault(m.group(1), set()).add(f)
    for f in files:
        if not f.endswith(".cpp"):
            continue
        for line in lines[f]:
            m = MEMBER_DEFINED.match(line)
            if m and len(defined_in.get(m.group(1), ())) == 1:
                join(next(iter(defined_in[m.group(1)])), f)
    return {f: find(f) for f in files}


def knots(edges, nodes):
    """Strongly connected components of two or more nodes (Tarjan, without
    recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, targets = work[-1]
            advanced = False
            for target in targets:
                if target not in index:
                    index[target] = low[target] = counter
                    counter += 1
                    stack.append(target)
                    on_stack.add(target)
                    work.append((target, iter(sorted(edges.get(target, ())))))
                    advanced = True
                    break
                if target in on_stack:
                    low[node] = min(low[node], index[target])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                members = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.append(member)
                    if member == node:
                        break
                if len(members) > 1:
                    found.append(sorted(members))
    return sorted(found, key=lambda k: (-len(k), k))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "Src")
    files = source_files(src)
    if not files:
        print(f"architecture check: no sources under {src}", file=sys.stderr)
        return 2
    lines = {f: read_lines(src, f) for f in files}
    includes = includes_of(files, lines)
    failures, notes = [], []

    def folder(path):
        return path.split("/", 1)[0]

    for path in files:
        for target, number in includes[path]:
            where = f"{path}:{number} includes {target}"
            if folder(path) == "core" and folder(target) != "core":
                failures.append(f"core/ includes only core/: {where}")
            if folder(path) == "contests" and folder(target) in ("shell", "windows"):
                failures.append(f"contests/ includes nothing of shell/ or windows/: {where}")
            if folder(path) in ("hardware", "config") and folder(target) in ("shell", "windows"):
                failures.append(f"{folder(path)}/ includes nothing of shell/ or windows/: {where}")
            if folder(path) == "windows" and target == FRAME_HEADER and path not in WINDOWS_INCLUDING_FRAME:
                failures.append(f"a log window newly includes the main frame: {where}")

    for path in sorted(WINDOWS_INCLUDING_FRAME):
        if path in includes and all(target != FRAME_HEADER for target, _ in includes[path]):
            notes.append(f"{path} no longer includes the main frame: take it off WINDOWS_INCLUDING_FRAME")
        elif path not in includes:
            notes.append(f"{path} is gone: take it off WINDOWS_INCLUDING_FRAME")

    defines_frame_members = {
        path for path in files if path.endswith(".cpp") and any(
            (m := MEMBER_DEFINED.match(line)) and m.group(1) == FRAME_CLASS for line in lines[path])
    }
    for path in sorted(defines_frame_members):
        if folder(path) != "shell" and path not in FRAME_MEMBERS_OUTSIDE_SHELL:
            failures.append(f"a member of the main frame is defined outside shell/: {path}")
    for path in sorted(FRAME_MEMBERS_OUTSIDE_SHELL):
        if path not in defines_frame_members:
            notes.append(f"{path} defines no member of the main frame: take it off FRAME_MEMBERS_OUTSIDE_SHELL")

    component = components_of(files, lines)
    edges = {}
    ties = {}
    for path in files:
        for target, number in includes[path]:
            a, b = component[path], component[target]
            if a != b:
                edges.setdefault(a, set()).add(b)
                ties.setdefault((a, b), []).append(f"{path}:{number} -> {target}")
    found = knots(edges, sorted(set(component.values())))
    largest = len(found[0]) if found else 0
    in_all = sum(len(k) for k in found)
    files_in = {c: [f for f in files if component[f] == c] for k in found for c in k}

    def describe(knot):
        members = set(knot)
        text = [f"  knot of {len(knot)} components ({sum(len(files_in[c]) for c in knot)} files):"]
        for c in knot:
            text.append(f"    {c}  [{', '.join(files_in[c])}]")
        tied = [tie for c in knot for target in sorted(edges.get(c, ())) if target in members for tie in ties[(c, target)]]
        text.append("    tied by:")
        text.extend(f"      {tie}" for tie in tied[:TIES_SHOWN])
        if len(tied) > TIES_SHOWN:
            text.append(f"      ... and {len(tied) - TIES_SHOWN} more")
        return text

    if largest > LARGEST_KNOT_COMPONENTS or in_all > KNOT_COMPONENTS_IN_ALL:
        grew = []
        if largest > LARGEST_KNOT_COMPONENTS:
            grew.append(f"the largest joined include knot grew from {LARGEST_KNOT_COMPONENTS} to {largest} components")
        if in_all > KNOT_COMPONENTS_IN_ALL:
            grew.append(f"the components in joined include knots grew from {KNOT_COMPONENTS_IN_ALL} to {in_all}")
        failures.append("; ".join(grew) + "; the knots now:")
        for knot in found:
            failures.extend(describe(knot))
    if largest < LARGEST_KNOT_COMPONENTS:
        notes.append(f"the largest knot has {largest} components: lower LARGEST_KNOT_COMPONENTS to {largest}")
    if in_all < KNOT_COMPONENTS_IN_ALL:
        notes.append(f"the knots hold {in_all} components: lower KNOT_COMPONENTS_IN_ALL to {in_all}")

    summary = (f"{len(files)} files; joined include knots: {len(found)}, "
               f"{', '.join(str(len(k)) for k in found) or 'none'} components")
    for note in notes:
        print(f"architecture check: note: {note}")
    if failures:
        print(f"architecture check FAILED ({summary}):", file=sys.stderr)
        for failure in failures:
            print(f"  {failure}" if not failure.startswith("  ") else failure, file=sys.stderr)
        return 1
    print(f"architecture check passed ({summary})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
