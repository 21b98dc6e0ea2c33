"""scripts/check-layers.sh on small source trees: what it lets through and each breach it names."""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = sys.argv.pop(1)

TABLE = textwrap.dedent("""\
    | Library | Files | Uses | Outside |
    |---|---|---|---|
    | `velmora_low` | `low/` | - | - |
    | `velmora_high` | `high/ low/shared.h` | `low` | `SDL2` |
    | `velmora_rows` | `low/rows_*` | - | - |
    | tests | `tests/` | `*` | `*` |
    """)

# A tree that keeps to TABLE.
CLEAN = {
    "layers.txt": "# The plan.\n\n" + TABLE,
    "README.md": "# Title\n\n## Architecture\n\n" + TABLE + "\nMore text.\n",
    "low/a.h": "#pragma once\n#include <vector>\n",
    "low/a.cpp": '#include "low/a.h"\n#include "a.h"\n',
    "low/shared.h": '#include "high/b.h"\n',
    "low/rows_one.h": "#pragma once\n",
    "low/CMakeLists.txt": "add_library(velmora_low STATIC a.cpp)\n",
    "high/b.h": '#include "low/a.h"\n#include <SDL.h>\n',
    "high/CMakeLists.txt": textwrap.dedent("""\
        add_library(velmora_high STATIC b.cpp)
        # velmora_rows would be a breach, but this is a comment
        target_link_libraries(velmora_high PUBLIC velmora_low
                              PkgConfig::SDL2)
        """),
    "tests/t.cpp": '#include "high/b.h"\n#include "low/rows_one.h"\n#include <gtest/gtest.h>\n',
    "tests/CMakeLists.txt": "target_link_libraries(t PRIVATE velmora_high GTest::gtest_main)\n",
    "build/generated.cpp": '#include "high/b.h"\n',  # build folders are not sources
    "out/CMakeCache.txt": "",
    "out/generated.cpp": '#include "high/b.h"\n',
}


class CheckLayers(unittest.TestCase):
    def run_on(self, changes):
        with tempfile.TemporaryDirectory() as root:
            files = dict(CLEAN)
            files.update(changes)
            for path, text in files.items():
                if text is None:
                    continue
                full = os.path.join(root, path)
                os.makedirs(os.path.dirname(full), exist_ok=True)
                with open(full, "w") as f:
                    f.write(text)
            done = subprocess.run(["bash", SCRIPT, root], capture_output=True, text=True)
            return done.returncode, done.stdout.splitlines()

    def test_a_tree_that_keeps_to_the_plan_passes(self):
        status, out = self.run_on({})
        self.assertEqual(status, 0, out)

    def test_each_breach_is_named_with_its_file_and_line(self):
        cases = [
            ("an include upwards",
             {"low/a.cpp": '#include "low/a.h"\n#include "high/b.h"\n'},
             'low/a.cpp:2: includes "high/b.h" of velmora_high, which velmora_low may not use'),
            ("a relative include upwards",
             {"low/a.cpp": '#include "../high/b.h"\n'},
             'low/a.cpp:1: includes "../high/b.h" of velmora_high'),
            ("an include of ours in angle brackets",
             {"low/a.cpp": "#include <high/b.h>\n"},
             'low/a.cpp:1: includes <high/b.h> of velmora_high'),
            ("a pattern's files are another row",
             {"high/c.cpp": '#include "low/rows_one.h"\n'},
             'high/c.cpp:1: includes "low/rows_one.h" of velmora_rows'),
            ("an outside header not allowed",
             {"low/a.h": "#pragma once\n#include <SDL2/SDL.h>\n"},
             "low/a.h:2: includes <SDL2/SDL.h> of SDL2, which velmora_low may not use"),
            ("a link not allowed",
             {"low/CMakeLists.txt": "add_library(velmora_low STATIC a.cpp)\n"
                                    "target_link_libraries(velmora_low\n  PUBLIC velmora_high)\n"},
             "low/CMakeLists.txt:3: velmora_low links velmora_high, which velmora_low may not"),
            ("an outside link not allowed",
             {"low/CMakeLists.txt": "add_library(velmora_low STATIC a.cpp)\n"
                                    "target_link_libraries(velmora_low PRIVATE PkgConfig::SDL2)\n"},
             "low/CMakeLists.txt:2: velmora_low links PkgConfig::SDL2"),
            ("a library of ours missing from the plan",
             {"tests/CMakeLists.txt": "target_link_libraries(t PRIVATE velmora_gone)\n"},
             "tests/CMakeLists.txt:1: t links velmora_gone, which is no row of layers.txt"),
            ("an include without the link",
             {"high/CMakeLists.txt": "add_library(velmora_high STATIC b.cpp)\n"},
             "high/b.h:1: velmora_high includes velmora_low but does not link it"),
            ("a source outside every row",
             {"stray/x.cpp": "int x;\n"},
             "stray/x.cpp:1: belongs to no row of layers.txt"),
            ("the README's table differs",
             {"README.md": "# Title\n\n" + TABLE.replace("`low`", "`low rows`")},
             "README.md:3: the architecture table differs from layers.txt"),
            ("a use that names no row",
             {"layers.txt": TABLE.replace("| `low` |", "| `lowe` |")},
             "layers.txt:4: velmora_high uses 'lowe', which is no row"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                status, out = self.run_on(changes)
                self.assertEqual(status, 1, out)
                self.assertTrue(any(line.startswith(expected) for line in out), out)


if __name__ == "__main__":
    unittest.main()
