#!/usr/bin/env bash
# Prints the longest function bodies of the C++ sources, longest first, as
# "LINES file:line name". A body's length counts its lines from the line of its opening brace to
# the line of its closing one. The scan counts braces after dropping comments, strings and
# character literals; a brace opens a function when the text before it at namespace or class
# level ends in a parameter list (with any qualifiers and an initialiser list after it). Lambdas
# and local classes count as part of the function around them.
# Usage: scripts/longest-functions.sh [-n N] [-m MIN_LINES] [FOLDER...]
#   -n N     print the N longest (default 10; 0 for all)
#   -m MIN   print only bodies of at least MIN lines
#   FOLDER   folders of this repository to scan (default: every tracked C++ file)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
count=10
min=0
while getopts "n:m:" opt; do
  case "$opt" in
    n) count=$OPTARG ;;
    m) min=$OPTARG ;;
    *) echo "usage: $0 [-n N] [-m MIN_LINES] [FOLDER...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
cd "$root"
exec python3 - "$count" "$min" "${@:-.}" <<'PYTHON'
import re
import subprocess
import sys

count, least = int(sys.argv[1]), int(sys.argv[2])
files = subprocess.run(["git", "ls-files", "--", *sys.argv[3:]], check=True, capture_output=True,
                       text=True).stdout.split()


def blank_out(text):
    """The text with comments, strings and character literals blanked, newlines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == "R" and text.startswith("R\"", i) and (i == 0 or not text[i - 1].isalnum()):
            m = re.match(r"R\"([^(\s]*)\(", text[i:])
            end = text.find(")" + m.group(1) + "\"", i) if m else -1
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):  # not 1'000
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (min(j + 1, n) - i))
            i = j + 1
        elif c == "#" and text[text.rfind("\n", 0, i) + 1:i].strip() == "":
            # a preprocessor line, with its continuations
            j = i
            while True:
                j = text.find("\n", j)
                if j < 0 or text[j - 1] != "\\":
                    break
                j += 1
            j = n if j < 0 else j
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


SCOPE = re.compile(r"\b(namespace|class|struct|union|enum)\b|\bextern\s*$")
NAME = re.compile(r"((?:[A-Za-z_]\w*\s*::\s*)*~?\s*(?:operator\s*[^\s(]+|[A-Za-z_]\w*))\s*(?:<[^()]*>)?\s*$")


def in_initialiser_list(header):
    """Whether the header ends inside a constructor's initialiser list, at a member to be braced."""
    start = header.find("(")
    depth = 0
    for k in range(start, len(header)) if start >= 0 else ():
        depth += {"(": 1, ")": -1}.get(header[k], 0)
        if depth == 0:
            rest = header[k + 1:].replace("::", "")
            return ":" in rest and re.search(r"[\w>]\s*$", rest) is not None
    return False


def function_name(header):
    """The name of the function whose header this is, or None when it is no function."""
    header = " ".join(header.split())
    if not header or "=" in header.split("(")[0]:
        return None
    # the parameter list is the first parenthesis at depth 0
    depth = 0
    for k, ch in enumerate(header):
        if ch == "(":
            if depth == 0:
                m = NAME.search(header[:k])
                if not m:
                    return None
                name = re.sub(r"\s+", "", m.group(1))
                if name in ("if", "for", "while", "switch", "catch", "return"):
                    return None
                # TEST(Suite, Name) and its kin name the case by their arguments
                if re.fullmatch(r"TEST(_F|_P)?|TYPED_TEST(_P)?", name):
                    close = header.find(")", k)
                    return name + header[k:close + 1].replace(" ", "")
                return name
            depth += 1
        elif ch == ")":
            depth -= 1
    return None


results = []
for path in files:
    if not re.search(r"\.(cpp|cc|h|hpp)$", path):
        continue
    try:
        text = blank_out(open(path, encoding="utf-8", errors="replace").read())
    except OSError:
        continue
    stack = []  # one entry per open brace: "scope", "function" or "other"
    header_start = 0  # where the text since the last statement or brace began
    line = 1
    open_line = 0
    name = None
    for i, ch in enumerate(text):
        if ch == "\n":
            line += 1
        elif ch == "{":
            inside = "function" in stack or "other" in stack
            if inside:
                stack.append("other")
            else:
                header = text[header_start:i]
                if SCOPE.search(header.split("(")[0]) and ")" not in header:
                    stack.append("scope")
                elif in_initialiser_list(header):
                    # a member initialised with braces, inside a constructor's initialiser list
                    stack.append("initialiser")
                    continue
                else:
                    found = function_name(header)
                    if found and ")" in header:
                        stack.append("function")
                        name, open_line = found, line
                    else:
                        stack.append("other")
            header_start = i + 1
        elif ch == "}":
            kind = stack.pop() if stack else "scope"
            if kind == "initialiser":
                continue
            if kind == "function" and "function" not in stack:
                results.append((line - open_line + 1, path, open_line, name))
            header_start = i + 1
        elif ch == ";":
            header_start = i + 1
        elif ch == ":" and text[i - 1] != ":" and text[i + 1:i + 2] != ":":
            # "public:" and its kin end a header at class level
            before = text[header_start:i].split()
            if before and before[-1] in ("public", "private", "protected"):
                header_start = i + 1

results.sort(key=lambda r: (-r[0], r[1], r[2]))
shown = [r for r in results if r[0] >= least]
if count > 0:
    shown = shown[:count]
for lines, path, at, name in shown:
    print(f"{lines:5d} {path}:{at} {name}")
PYTHON
