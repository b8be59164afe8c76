#!/usr/bin/env python3
"""Tests of the content check: on the fixture under tests/data/content_check it names each picture,
sound and table-named picture that is asked for and not shipped, with where it is asked for, and
nothing that is shipped, commented out or built at run time."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import check_content  # noqa: E402

FIXTURE = os.path.join(HERE, "..", "tests", "data", "content_check")


def run(*extra):
    return subprocess.run([sys.executable, os.path.join(HERE, "check_content.py"), FIXTURE,
                           "--sources", os.path.join(FIXTURE, "src"), "--tables", os.path.join(FIXTURE, "tables"),
                           *extra], capture_output=True, text=True)


class FixtureTest(unittest.TestCase):
    def test_names_what_is_asked_for_and_not_shipped(self):
        result = run("--content", os.path.join(FIXTURE, "resources"))
        self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
        missing = [line for line in result.stdout.splitlines() if line.startswith("missing ")]
        self.assertEqual(missing, [
            "missing picture SpriteAtlas/Fixture/icon_gone (asked for at src/FixtureScreen.cpp:6)",
            "missing picture _Pack/ItemConsumable/2 (asked for at db_item_consumable.json [].id)",
            "missing sound Sounds/_Sfx/missing_ding (asked for at src/FixtureScreen.cpp:9)",
        ])

    def test_empty_content_lacks_everything_asked_for(self):
        # The constants (kBadge, kChest) resolve through the header, and both sides of the choice count.
        result = run("--content", os.path.join(FIXTURE, "no-such-folder"))
        self.assertEqual(result.returncode, 1)
        names = sorted(line.split(" ")[2] for line in result.stdout.splitlines() if line.startswith("missing "))
        self.assertEqual(names, ["Images/Fixture/badge", "Sounds/_Sfx/ding", "Sounds/_Sfx/missing_ding",
                                 "Spine/Fixture/Chest_SkeletonData", "SpriteAtlas/Fixture/icon_gone",
                                 "_Pack/ItemConsumable/1", "_Pack/ItemConsumable/2"])


class ArgumentTest(unittest.TestCase):
    def test_values_of_arguments(self):
        known = {"kPath": {"/a/Screen": "Images/A/x", "/b/Other": "Images/B/y"}, "kOnly": {"/b/Other": "Sounds/z"}}
        cases = [
            ('"Images/A/plain"', ["Images/A/plain"]),
            ('"Images/A/" "joined"', ["Images/A/joined"]),
            ("kPath", ["Images/A/x"]),  # the constant of the caller's own file wins
            ("Other::kPath", ["Images/A/x"]),  # the caller's own file still first
            ("kOnly", ["Sounds/z"]),
            ('std::string(kOnly) + "_SkeletonData"', ["Sounds/z_SkeletonData"]),
            ('won ? "_Sfx/win" : kOnly', ["_Sfx/win", "Sounds/z"]),
            ('"rank_" + std::to_string(id)', None),
            ("name", None),
            ("look->sprite", None),
        ]
        for arg, expected in cases:
            with self.subTest(arg=arg):
                self.assertEqual(check_content.value_of(arg, "/a/Screen", known), expected)

    def test_comments_are_blanked_and_lines_kept(self):
        text = 'a("x"); // b("y")\n/* c("z")\n */ d("// kept")\n'
        stripped = check_content.strip_comments(text)
        self.assertEqual(stripped.count("\n"), 3)
        self.assertNotIn('"y"', stripped)
        self.assertNotIn('"z"', stripped)
        self.assertIn('"// kept"', stripped)


if __name__ == "__main__":
    unittest.main()
