"""tools/warmlist: the pictures each level code's scenes name, on a small fixture game and tree."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

WARMLIST = os.environ.get("WARMLIST") or os.path.join(os.path.dirname(__file__), "..", "..", "tools", "warmlist", "warmlist.py")

SOURCES = {
    "scenes/Levels.cpp": """
        #include "scenes/Alpha.h"
        std::vector<LevelRow> rows() {
            return {
                {.code = 1, .sceneClass = "Alpha", .createScene = &Alpha::createScene, .artFolders = {"Common"}},
                {.code = 2, .sceneClass = "Beta", .createScene = [] { return Beta::createScene(); }},
                comingLevel(3, "Delta", "Later"),
            };
        }
    """,
    "scenes/Alpha.h": "#pragma once\nclass Alpha : public Layer { bool init() override; };\n",
    "scenes/Alpha.cpp": """
        #include "scenes/Alpha.h"
        #include "scenes/Gamma.h"
        #include "app/Kit.h"
        bool Alpha::init() {
            addBackground("AlphaBg.jpg");
            // resources: %d=1..10
            auto item = fmt("AlphaItem%d.png", n);
            auto pick = fmt("AlphaPick%d.png", n);  // resources: %d=1..2 picked
            auto gone = "NotInTheTree.png";
            auto stars = "Sparkle.plist";
            auto figure = make("Dancer.json", "Dancer.atlas");
            // A follow-up scene: its pictures come with the include above.
            Gamma::createScene();
        }
    """,
    "scenes/Gamma.h": "#pragma once\nclass Gamma;\n",
    "scenes/Gamma.cpp": '#include "scenes/Gamma.h"\nvoid Gamma::init() { sprite("GammaThing.png"); }\n',
    "app/Kit.h": "#pragma once\nvoid hint();\n",
    "app/Kit.cpp": '#include "app/Kit.h"\nvoid hint() { sprite("KitHand.png"); }\n',
    "scenes/Beta.h": "#pragma once\nclass Beta;\n",
    "scenes/Beta.cpp": '#include "scenes/Beta.h"\nvoid Beta::init() { sprite("BetaBg.jpg"); }\n',
}

TREE = {
    "Common": ["AlphaBg.jpg", "AlphaItem1.png", "AlphaItem2.png", "AlphaItem10.png", "AlphaItemX.png",
               "AlphaPick1.png", "AlphaPick2.png", "KitHand.png", "StarDot.png", "Sparkle.plist",
               "Dancer.atlas", "Dancer.json", "DancerPage.png"],
    "RingView": ["GammaThing.png", "RingOnly.png"],
    "SagunView": ["BetaBg.jpg", "AlphaUnrelated.png"],
}
PLIST = "<plist><dict><key>textureFileName</key><string>StarDot.png</string></dict></plist>"
ATLAS = "# Dancer: regions of the page picture\npage DancerPage.png\nsize 64 64\n"


class WarmListTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        root = os.path.join(cls.tmp.name, "src")
        res = os.path.join(cls.tmp.name, "res")
        for rel, text in SOURCES.items():
            os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
            with open(os.path.join(root, rel), "w") as f:
                f.write(text)
        for folder, names in TREE.items():
            os.makedirs(os.path.join(res, folder), exist_ok=True)
            for name in names:
                with open(os.path.join(res, folder, name), "w") as f:
                    f.write(PLIST if name.endswith(".plist") else ATLAS if name.endswith(".atlas") else "{}")
        out = os.path.join(cls.tmp.name, "WarmLists.json")
        cls.run_result = subprocess.run([sys.executable, WARMLIST, "--source-root", root, "--resources", res,
                                         "--out", out], capture_output=True, text=True)
        cls.lists = json.load(open(out))["lists"] if cls.run_result.returncode == 0 else {}

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_runs(self):
        self.assertEqual(self.run_result.returncode, 0, self.run_result.stderr)

    def test_each_scene_row_gets_a_list_and_a_coming_row_none(self):
        self.assertEqual(sorted(self.lists), ["1", "2"])
        self.assertEqual(self.lists["1"]["scene"], "Alpha")
        self.assertEqual(self.lists["2"]["scene"], "Beta", "a row whose createScene sits in a lambda")

    def test_what_a_scene_names_is_in_its_list_and_nothing_else(self):
        cases = [
            ("1", "AlphaBg.jpg", True, "a literal of the scene"),
            ("1", "AlphaItem10.png", True, "a format, two digits"),
            ("1", "GammaThing.png", True, "the follow-up scene's picture, in another folder"),
            ("1", "KitHand.png", True, "a shared helper the scene includes"),
            ("1", "StarDot.png", True, "the picture of a particle file the scene names"),
            ("1", "DancerPage.png", True, "the page of a skeleton's atlas the scene names"),
            ("1", "BetaBg.jpg", False, "another scene's picture"),
            ("1", "RingOnly.png", False, "an unrelated picture in a folder the scene uses"),
            ("1", "AlphaUnrelated.png", False, "an unrelated folder's picture"),
            ("1", "AlphaItemX.png", False, "not something %d can print"),
            ("1", "NotInTheTree.png", False, "a name with no file"),
            ("1", "AlphaPick1.png", False, "picked later, not warmed"),
            ("2", "BetaBg.jpg", True, "the other row's own picture"),
            ("2", "AlphaBg.jpg", False, "the first row's picture"),
        ]
        for code, name, wanted, why in cases:
            with self.subTest(code=code, name=name):
                self.assertEqual(name in self.lists[code]["pictures"], wanted, why)

    def test_a_format_expands_to_exactly_the_existing_files(self):
        items = [n for n in self.lists["1"]["pictures"] if n.startswith("AlphaItem")]
        self.assertEqual(items, ["AlphaItem1.png", "AlphaItem10.png", "AlphaItem2.png"])

    def test_picked_pictures_are_listed_for_later(self):
        self.assertEqual(self.lists["1"]["later"], ["AlphaPick1.png", "AlphaPick2.png"])
        self.assertEqual(self.lists["2"]["later"], [])


if __name__ == "__main__":
    unittest.main()
