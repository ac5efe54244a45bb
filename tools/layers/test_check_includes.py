#!/usr/bin/env python3
"""The include check's own checks, on the fixture tree tests/fixtures/layers: every planted
include that breaks its layer's rule is reported at its line, nothing that keeps the rule is,
and the exit code says which.

    python3 tools/layers/test_check_includes.py"""

import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "check_includes.py")
FIXTURE = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "fixtures", "layers"))
sys.path.insert(0, HERE)

import check_includes  # noqa: E402

# (file, line, what is included, the layer whose rule it breaks)
EXPECTED = [
    ("src/engine/core/Leaks.cpp", 3, '"game/core/GameManager.h"', "the engine"),
    ("src/engine/core/Leaks.cpp", 4, "<SDL.h>", "the engine"),
    ("src/engine/core/Leaks.cpp", 5, "<unistd.h>", "the engine"),
    ("src/engine/core/Leaks.cpp", 6, '"Local.h"', None),
    ("src/engine/core/Leaks.cpp", 7, '"app/Main.h"', "the engine"),
    ("src/engine/platform/Device.cpp", 5, '"platform/sdl/Window.h"', "the engine's platform folder"),
    ("src/game/Shop.h", 2, "<SDL2/SDL_mixer.h>", "the game"),
    ("src/game/Shop.h", 3, '"app/console/Console.h"', "the game"),
    ("src/game/Shop.h", 6, '"platform/sdl/SdlWindow.h"', "the game"),
    ("src/game/Shop.h", 7, "<strings.h>", "the game"),
    ("src/game/Shop.h", 8, "<CLI/CLI.hpp>", "the game"),
    ("src/platform/sdl/Window.cpp", 5, '"game/ui/ShopCamera.h"', "a platform backend"),
    ("reference/Literal.h", 5, '"app/Console.h"', "the reference library"),
]


class CheckIncludesTest(unittest.TestCase):
    def test_reports_exactly_the_planted_violations_with_file_line_and_rule(self):
        problems = check_includes.check_tree(FIXTURE)
        self.assertEqual(len(problems), len(EXPECTED), "\n".join(problems))
        for (rel, line, shown, layer), problem in zip(EXPECTED, problems):
            with self.subTest(f"{rel}:{line}"):
                self.assertTrue(problem.startswith(f"{rel}:{line}: {shown}"), problem)
                if layer:
                    self.assertIn(f"{layer} may include only", problem)
                else:
                    self.assertIn("not spelt from a source root", problem)

    def test_clean_files_and_the_app_report_nothing(self):
        reported = {p.split(":")[0] for p in check_includes.check_tree(FIXTURE)}
        self.assertNotIn("src/engine/core/Clean.h", reported)
        self.assertNotIn("src/app/Main.cpp", reported)

    def test_exit_code_and_summary(self):
        bad = subprocess.run([sys.executable, SCRIPT, "--root", FIXTURE], capture_output=True, text=True)
        self.assertEqual(bad.returncode, 1)
        self.assertEqual(len(bad.stdout.splitlines()), len(EXPECTED))
        self.assertIn(f"{len(EXPECTED)} includes break the layer rules", bad.stderr)
        missing = subprocess.run([sys.executable, SCRIPT, "--root", os.path.join(FIXTURE, "src", "app")],
                                 capture_output=True, text=True)
        self.assertEqual(missing.returncode, 2, "a root without src/ is an error, not a pass")


if __name__ == "__main__":
    unittest.main()
