#!/usr/bin/env python3
"""Checks that every #include of the project stays within what its room may use.

A room is a library of platform/, framework/ or game/ (cmake/Modules.cmake's dr_library); the
rooms it may use are the rooms it links, and theirs in turn. The build writes that plan
(room-plan.txt in the build tree) from the link dependencies themselves, so the arrows are
declared in one place: the CMakeLists. apps/, tools/, tests/ and bench/ stand above every room and
are not checked.

    check-includes.py PLAN SOURCE_ROOT

Prints each include against the plan as FILE:LINE with what it reaches for, and exits 1 when
there is any; prints the measures (rooms, files, includes checked) either way.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
PROJECT_TOPS = ("platform", "framework", "game", "apps", "tools", "tests", "bench")
SOURCES = (".h", ".hpp", ".cpp", ".inl")


def read_plan(path):
    """Rooms as {name: (dir, recursive)} and links as {name: [names]}."""
    rooms, links = {}, {}
    with open(path, encoding="utf-8") as plan:
        for line in plan:
            words = line.split()
            if not words:
                continue
            if words[0] == "room":
                rooms[words[1]] = (words[2], words[3] == "recurse")
            elif words[0] == "link":
                links[words[1]] = words[2:]
    return rooms, links


def reachable(name, links):
    seen, stack = set(), [name]
    while stack:
        for dep in links.get(stack.pop(), []):
            if dep not in seen:
                seen.add(dep)
                stack.append(dep)
    return seen


def room_of(path, rooms):
    """The room a project path (a/b/File.h) belongs to: the deepest room folder holding it. A
    room's web/ folder is its own too: the web build compiles it into the same library."""
    folder = os.path.dirname(path)
    if os.path.basename(folder) == "web":
        folder = os.path.dirname(folder)
    best = None
    for name, (directory, recursive) in rooms.items():
        holds = folder == directory or (recursive and folder.startswith(directory + "/"))
        if holds and (best is None or len(directory) > len(rooms[best][0])):
            best = name
    return best


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        print("usage: check-includes.py PLAN SOURCE_ROOT", file=sys.stderr)
        return 2
    plan, root = sys.argv[1], sys.argv[2]
    rooms, links = read_plan(plan)
    allowed = {name: {name} | (reachable(name, links) & rooms.keys()) for name in rooms}
    faults, files, includes = [], 0, 0
    for top in ("platform", "framework", "game"):
        for folder, _, names in os.walk(os.path.join(root, top)):
            for file_name in sorted(names):
                if not file_name.endswith(SOURCES):
                    continue
                path = os.path.relpath(os.path.join(folder, file_name), root).replace(os.sep, "/")
                room = room_of(path, rooms)
                if room is None:
                    faults.append(f"{path}:1: the file is in no room (no library builds its folder)")
                    continue
                files += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match or not match.group(1).startswith(tuple(t + "/" for t in PROJECT_TOPS)):
                            continue
                        includes += 1
                        target = match.group(1)
                        reached = room_of(target, rooms)
                        if reached is None:
                            faults.append(f"{path}:{number}: includes \"{target}\", which is in no room "
                                          f"that {room} may use")
                        elif reached not in allowed[room]:
                            faults.append(f"{path}:{number}: {room} includes \"{target}\" of {reached}, "
                                          f"which it does not link")
    for fault in faults:
        print(fault)
    print(f"{len(rooms)} rooms, {files} files, {includes} project includes, {len(faults)} against the plan")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
