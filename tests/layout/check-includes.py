#!/usr/bin/env python3
"""Fails when a source file includes from a folder that the layout puts above it.

The folders from the bottom up; a folder may include from its own level and the
levels before it. objects/ and tools/ are one subsystem and share a level.
Inside controls/ and records/ the concern folders stand from the bottom up; the
files at the top of either (umbrella headers, the unit lists) stand above them.
A path belongs to the longest folder it lies in. A test of controls/ or
records/ stands at the top of its subsystem, whose unit list it starts.
tests/<folder> stands where <folder> stands; bench/ and fuzz/ stand on the
framework beneath the shell. resources/ holds data that every level may use."""
import pathlib
import re
import sys

LEVELS = [
    ["platform/rtl"],
    ["platform/classes"],
    ["platform/graphics"],
    ["platform/os"],
    ["platform/ui"],
    ["platform/stdctrls"],
    ["platform/pack"],
    ["platform/x11"],
    ["platform/xml"],
    ["objects", "tools"],
    ["controls/base"],
    ["controls/lists", "controls/static", "controls/checks"],
    ["controls/edits"],
    ["controls/tabs"],
    ["controls"],
    ["records/fields"],
    ["records/viewformats"],
    ["records/lookups"],
    ["records/dbcontrols"],
    ["records/treelist", "records/toolbar"],
    ["records"],
    ["bench", "fuzz"],
    ["program"],
]
SHARED = ["resources"]
SUBSYSTEMS = ["controls", "records"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def level_of(path):
    """The level of a path relative to the root, or None outside the layout."""
    if path.startswith("tests/"):
        path = path[len("tests/"):]
        # A test starts its whole subsystem's units, so it stands at its top.
        for subsystem in SUBSYSTEMS:
            if path.startswith(subsystem + "/"):
                path = subsystem
    matches = [(len(folder), index) for index, folders in enumerate(LEVELS) for folder in folders
               if path == folder or path.startswith(folder + "/")]
    return max(matches)[1] if matches else None


def main(root):
    root = pathlib.Path(root)
    faults = []
    for source in sorted(root.rglob("*")):
        if source.suffix not in (".h", ".cpp") or "build" in source.relative_to(root).parts[:1]:
            continue
        name = source.relative_to(root).as_posix()
        own = level_of(name)
        if own is None:
            continue
        text = source.read_text(encoding="utf-8", errors="replace")
        for line_no, target in ((text.count("\n", 0, m.start()) + 1, m.group(1)) for m in INCLUDE.finditer(text)):
            if "/" not in target or any(target.startswith(s + "/") for s in SHARED):
                continue
            theirs = level_of(target)
            if theirs is not None and theirs > own:
                faults.append(f"{name}:{line_no}: includes {target} from a level above its own")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
