#!/usr/bin/env bash
# Checks the sources against the plan in layers.txt: every #include "..." of another row's files,
# every #include <...> of an outside library and every target_link_libraries item must be allowed
# by the including or linking row, a library links every library whose headers it includes, and
# the README's architecture section shows the same table. Prints each breach as file:line and
# exits 1 when there is any. Usage: scripts/check-layers.sh [SOURCE_FOLDER] (this repository when
# omitted).
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
exec python3 - "$root" <<'PYTHON'
import fnmatch
import os
import re
import sys

root = sys.argv[1]
breaches = []


def breach(path, line, text):
    breaches.append(f"{path}:{line}: {text}")


# --- the table ----------------------------------------------------------------------------------

class Row:
    def __init__(self, name, patterns, uses, outside, line):
        self.name, self.patterns, self.uses, self.outside, self.line = (
            name, patterns, uses, outside, line)

    @property
    def library(self):
        return self.name.startswith("velmora_")

    @property
    def short(self):
        return self.name[len("velmora_"):] if self.library else self.name


def cells(line):
    return [c.strip().replace("`", "") for c in line.strip().strip("|").split("|")]


def words(cell):
    return [] if cell in ("", "-") else cell.split()


def table_lines(path):
    """The table's rows as written, from its header line to its last row."""
    lines, started = [], False
    with open(path, encoding="utf-8") as f:
        for number, text in enumerate(f, 1):
            is_row = text.lstrip().startswith("|")
            if is_row and not started and cells(text)[:2] == ["Library", "Files"]:
                started = True
            if started:
                if not is_row:
                    break
                lines.append((number, text.rstrip("\n")))
    return lines


plan = os.path.join(root, "layers.txt")
rows = []
for number, text in table_lines(plan)[2:]:
    c = cells(text)
    if len(c) != 4:
        breach("layers.txt", number, "a row needs four cells: library, files, uses, outside")
        continue
    rows.append(Row(c[0], words(c[1]), words(c[2]), words(c[3]), number))
if not rows:
    print("layers.txt: no table found", file=sys.stderr)
    sys.exit(1)
by_short = {r.short: r for r in rows}
by_name = {r.name: r for r in rows}
for r in rows:
    for use in r.uses:
        if use != "*" and use not in by_short:
            breach("layers.txt", r.line, f"{r.name} uses '{use}', which is no row")


def row_of(path):
    """The row a file (relative to the root, with "/") belongs to, or None."""
    best, best_rank = None, None
    for r in rows:
        for p in r.patterns:
            if p.endswith("/"):
                rank = (0, len(p)) if path.startswith(p) else None
            elif any(ch in p for ch in "*?["):
                rank = (1, len(p)) if fnmatch.fnmatchcase(path, p) else None
            else:
                rank = (2, len(p)) if path == p else None
            if rank is not None and (best_rank is None or rank > best_rank):
                best, best_rank = r, rank
    return best


def may_use(row, other):
    if other is row:
        return True
    if "*" in row.uses and other.library:
        return True
    return other.short in row.uses


def may_use_outside(row, package):
    return "*" in row.outside or package in row.outside


# --- the sources --------------------------------------------------------------------------------

SKIP_DIRS = {".git", ".ci"}
SOURCE_EXT = (".cpp", ".cc", ".h", ".hpp", ".inc")
# Outside headers by the first part of their name, and the package that provides them.
OUTSIDE_HEADERS = [
    (re.compile(r"SDL_ttf\.h"), "SDL2_TTF"),
    (re.compile(r"SDL_image\.h"), "SDL2_IMAGE"),
    (re.compile(r"png\.h"), "PNG"),
    (re.compile(r"jpeglib\.h|jerror\.h"), "JPEG"),
    (re.compile(r"zstd\.h"), "ZSTD"),
    (re.compile(r"SDL2?/|SDL[_a-z0-9]*\.h"), "SDL2"),
    (re.compile(r"X11/"), "X11"),
    (re.compile(r"mysql\.h|mariadb/|mysql/"), "MARIADB"),
    (re.compile(r"openssl/"), "OpenSSL"),
    (re.compile(r"nlohmann/"), "nlohmann_json"),
    (re.compile(r"gtest/|gmock/"), "GTest"),
    (re.compile(r"benchmark/"), "benchmark"),
]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def walk():
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        # Build trees hold generated sources: build*/ and any folder CMake configured.
        dirs[:] = sorted(d for d in dirs
                         if d not in SKIP_DIRS and not d.startswith("build")
                         and not (rel == "." and d.startswith("."))
                         and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in sorted(files):
            yield os.path.normpath(os.path.join(rel, name)).replace(os.sep, "/")


def resolve(source, included):
    """The included file relative to the root: beside the includer first, then from the root."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), included))
    if not beside.startswith("..") and os.path.exists(os.path.join(root, beside)):
        return beside.replace(os.sep, "/")
    return os.path.normpath(included).replace(os.sep, "/")


included_rows = {}  # library row -> {used library row: (file, line)}
sources = []
cmake_files = []
for path in walk():
    if path.endswith(SOURCE_EXT):
        sources.append(path)
    elif os.path.basename(path) == "CMakeLists.txt" or path.endswith(".cmake"):
        cmake_files.append(path)

for path in sources:
    row = row_of(path)
    if row is None:
        breach(path, 1, "belongs to no row of layers.txt")
        continue
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        for number, text in enumerate(f, 1):
            m = INCLUDE.match(text)
            if not m:
                continue
            kind, name = m.groups()
            # Our own headers count however they are written, <rules/match.h> included.
            ours = kind == '"' or (os.path.exists(os.path.join(root, name)) and "/" in name)
            if ours:
                target = resolve(path, name) if kind == '"' else os.path.normpath(name)
                if target.startswith(".."):
                    breach(path, number, f'includes "{name}" from outside the sources')
                    continue
                other = row_of(target)
                if other is None:
                    continue  # a generated header
                written = f'"{name}"' if kind == '"' else f"<{name}>"
                if not may_use(row, other):
                    breach(path, number, f"includes {written} of {other.name}, which {row.name} "
                                         f"may not use")
                elif other is not row and other.library and row.library:
                    included_rows.setdefault(row.name, {}).setdefault(other.name, (path, number))
            else:
                for pattern, package in OUTSIDE_HEADERS:
                    if pattern.match(name):
                        if not may_use_outside(row, package):
                            breach(path, number, f"includes <{name}> of {package}, which "
                                                 f"{row.name} may not use")
                        break


# --- the build files ----------------------------------------------------------------------------

def strip_comments(text):
    out = []
    for line in text.split("\n"):
        quoted = False
        for i, ch in enumerate(line):
            if ch == '"':
                quoted = not quoted
            elif ch == "#" and not quoted:
                line = line[:i]
                break
        out.append(line)
    return "\n".join(out)


LINK = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)", re.S)
KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE",
            "LINK_INTERFACE_LIBRARIES"}
linked = {}  # target -> set of items
interface = {}  # library target -> whether it is header-only
ADD_LIBRARY = re.compile(r"\badd_library\s*\(\s*([^\s)]+)\s+([^\s)]+)")


def package_of(item):
    if item.startswith("PkgConfig::"):
        return item[len("PkgConfig::"):]
    return item.split("::")[0]


for path in cmake_files:
    with open(os.path.join(root, path), encoding="utf-8") as f:
        text = strip_comments(f.read())
    for m in ADD_LIBRARY.finditer(text):
        interface[m.group(1)] = m.group(2) == "INTERFACE"
    for m in LINK.finditer(text):
        body_start = m.start(1)
        tokens = [(t.group(), body_start + t.start()) for t in re.finditer(r"\S+", m.group(1))]
        if not tokens:
            continue
        target = tokens[0][0]
        row = by_name.get(target) or row_of(path)
        if row is None:
            breach(path, text.count("\n", 0, m.start()) + 1, "belongs to no row of layers.txt")
            continue
        for item, at in tokens[1:]:
            if item in KEYWORDS or item.startswith("$") or item.startswith("-"):
                continue
            number = text.count("\n", 0, at) + 1
            linked.setdefault(target, set()).add(item)
            if item.startswith("velmora_"):
                other = by_name.get(item)
                if other is None:
                    breach(path, number, f"{target} links {item}, which is no row of layers.txt")
                elif not may_use(row, other):
                    breach(path, number, f"{target} links {item}, which {row.name} may not use")
            elif not may_use_outside(row, package_of(item)):
                breach(path, number, f"{target} links {item}, which {row.name} may not use")

# A library links what it includes; a header-only (INTERFACE) library leaves that to its users.
for library, used in sorted(included_rows.items()):
    if interface.get(library, False):
        continue
    for other, (path, number) in sorted(used.items()):
        if other not in linked.get(library, set()):
            breach(path, number, f"{library} includes {other} but does not link it")


# --- the README ---------------------------------------------------------------------------------

plan_table = [text for _, text in table_lines(plan)]
readme = os.path.join(root, "README.md")
readme_table = table_lines(readme)
if [text for _, text in readme_table] != plan_table:
    line = readme_table[0][0] if readme_table else 1
    breach("README.md", line, "the architecture table differs from layers.txt")

for b in breaches:
    print(b)
if breaches:
    print(f"check-layers: {len(breaches)} breach(es) of layers.txt", file=sys.stderr)
    sys.exit(1)
print(f"check-layers: {len(sources)} sources and {len(cmake_files)} build files keep to the "
      f"{len(rows)} rows of layers.txt")
PYTHON
