#!/usr/bin/env python3
"""The layer check: reads the layer table of docs/ARCHITECTURE.md and fails, naming file and line,
on every #include the table does not allow, on a folder without a row, on the platform's internal
headers used outside the platform, and on a library header (SQLite, SDL, curl, ICU, Box2D) included
outside src/platform/internal/ and server/.

    check_layers.py [--root DIR]     (default: the source tree this script is in)
"""
import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

TABLE = "docs/ARCHITECTURE.md"
ROW = re.compile(r"^\| `([^`]+)` \| `([^`]+)` \| `([^`]+)` \|([^|]+)\|([^|]+)\|")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LIBRARY = re.compile(r"^(sqlite3\.h|SDL[^/]*\.h|SDL2/.*|curl/.*|unicode/.*|box2d/.*)$")
LIBRARY_HOMES = ("src/platform/internal/", "server/")
PRIVATE = "internal"  # a folder of this name is private to the row that holds it
SOURCES = (".h", ".hpp", ".cpp")
SCANNED = ("src", "server", "tools", "bench")  # tests are not layered


@dataclass
class Row:
    name: str
    folder: str  # from the root, e.g. "src/store"
    uses: list = field(default_factory=list)

    @property
    def include_path(self):  # how other files name it: src/ is the include root of the game folders
        return self.folder[4:] if self.folder.startswith("src/") else self.folder


def read_table(root):
    """The rows, bottom first, and the problems of the table itself."""
    text = (root / TABLE).read_text(encoding="utf-8")
    if "<!-- layers:begin -->" not in text:
        return [], [f"{TABLE}: no layer table (<!-- layers:begin --> ... <!-- layers:end -->)"]
    body = text.split("<!-- layers:begin -->", 1)[1].split("<!-- layers:end -->", 1)[0]
    rows, problems = [], []
    for line in body.splitlines():
        m = ROW.match(line)
        if m:
            rows.append(Row(m[1], m[2], re.findall(r"`([^`]+)`", m[5])))
        elif line.startswith("| `"):
            problems.append(f"{TABLE}: a layer row that does not read: {line}")
    below = set()
    for row in rows:  # a row uses only rows listed before it: the layers cannot form a cycle
        for used in row.uses:
            if used not in below:
                known = any(r.name == used for r in rows)
                problems.append(f"{TABLE}: row '{row.name}' uses '{used}', which "
                                + ("is not below it" if known else "has no row"))
        below.add(row.name)
    return rows, problems


def closure(rows):
    """Per row: itself and every row it may use, directly or through the rows it uses."""
    by_name = {r.name: r for r in rows}
    allowed = {}
    for row in rows:  # bottom first, so the rows used are done
        names = {row.name}
        for used in row.uses:
            names |= allowed.get(used, {used})
        allowed[row.name] = names
    return allowed, by_name


def row_of_path(rows, path):
    """The row whose folder holds path (the deepest), or None."""
    best = None
    for r in rows:
        if path == r.folder or path.startswith(r.folder + "/"):
            if best is None or len(r.folder) > len(best.folder):
                best = r
    return best


def row_of_include(rows, name):
    """The row an include names (by the deepest include path that prefixes it), or None."""
    best = None
    for r in rows:
        if name.startswith(r.include_path + "/"):
            if best is None or len(r.include_path) > len(best.include_path):
                best = r
    return best


def source_files(root):
    for top in SCANNED:
        base = root / top
        if base.is_dir():
            for p in sorted(base.rglob("*")):
                if p.suffix in SOURCES and p.is_file():
                    yield p.relative_to(root).as_posix()


def check_library(rel, lineno, name):
    if LIBRARY.match(name) and not rel.startswith(LIBRARY_HOMES):
        return [f"{rel}:{lineno}: <{name}> is a library header: only src/platform/internal/ and "
                "server/ include it (the engine's public headers are the way to it)"]
    return []


def check_quoted(root, rows, allowed, rel, row, lineno, name):
    if "/" not in name:
        return []  # a header of the same folder
    target = row_of_include(rows, name)
    if target is None:
        if (root / "src" / name).exists():
            return [f'{rel}:{lineno}: "{name}" is in a folder of src/ that has no row in {TABLE}']
        return []
    rest = name[len(target.include_path) + 1:]
    if (rest.startswith(PRIVATE + "/") or f"/{PRIVATE}/" in rest) and (row is None or row.name != target.name):
        return [f'{rel}:{lineno}: "{name}" is internal to {target.folder}/ and private to row '
                f"'{target.name}'"]
    if row is not None and target.name not in allowed[row.name]:
        may = ", ".join(sorted(allowed[row.name] - {row.name})) or "nothing"
        return [f"{rel}:{lineno}: row '{row.name}' ({row.folder}/) may not include \"{name}\" of row "
                f"'{target.name}' (it may use: {may})"]
    return []


def check_file(root, rows, allowed, rel):
    row = row_of_path(rows, rel)
    problems = []
    if row is None and rel.startswith("src/"):
        folder = rel.split("/")[1]
        problems.append(f"{rel}: the folder src/{folder}/ has no row in {TABLE}")
    text = (root / rel).read_text(encoding="utf-8", errors="replace")
    for lineno, line in enumerate(text.splitlines(), 1):
        m = INCLUDE.match(line)
        if not m:
            continue
        if m[1] == "<":
            problems += check_library(rel, lineno, m[2])
        else:
            problems += check_quoted(root, rows, allowed, rel, row, lineno, m[2])
    return problems


def check(root):
    rows, problems = read_table(root)
    if not rows:
        return problems or [f"{TABLE}: the layer table has no rows"]
    allowed, _ = closure(rows)
    for rel in source_files(root):
        problems += check_file(root, rows, allowed, rel)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parents[2])
    args = parser.parse_args()
    problems = check(args.root)
    for p in problems:
        print(p)
    if problems:
        print(f"layer check: {len(problems)} problem(s)")
        return 1
    print(f"layer check: every include of {args.root} keeps to the layer table")
    return 0


if __name__ == "__main__":
    sys.exit(main())
