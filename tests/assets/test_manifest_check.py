"""manifest_check: finds every name the code asks for, expands annotated formats, and fails on a missing name,
an unannotated format or an annotation it cannot use.

Environment: MANIFEST_CHECK (the tool), FIXTURES (tests/assets/fixtures)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.environ["MANIFEST_CHECK"]
HERE = os.path.join(os.environ["FIXTURES"], "manifest")
SRC, RES = os.path.join(HERE, "src"), os.path.join(HERE, "res")

EXPECTED = {
    "Strip.png", "Level1.png", "Level2.png", "Level3.png", "Card10.png", "Card12.png", "Card20.png",
    "Card22.png", "DressRed.png", "DressGold.png", "tap button.mp3", "BgStar.plist", "HMMehndi01.png",
    "HMMehndi02.png", "Twinkle.png",
}


def check(res, source_root, *extra):
    return subprocess.run([sys.executable, TOOL, "--resources", res, "--source-root", source_root, *extra],
                          capture_output=True, text=True, timeout=60)


def line_of(path, needle):
    with open(path) as f:
        for n, line in enumerate(f, 1):
            if needle in line:
                return n
    raise AssertionError(f"{needle} not in {path}")


class ManifestTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def tree_without(self, *names):
        res = tempfile.mkdtemp(dir=self.tmp.name)
        shutil.copytree(RES, res, dirs_exist_ok=True)
        for folder, _, files in os.walk(res):
            for name in files:
                if name in names:
                    os.remove(os.path.join(folder, name))
        return res

    def test_complete_tree_passes_and_every_name_is_found(self):
        r = check(RES, SRC, "--list")
        self.assertEqual(r.returncode, 0, r.stderr)
        asked = {line.split("\t")[0] for line in r.stdout.splitlines() if "\t" in line}
        # Comments, "resources: none", suffix tests and headers are not names; every format value is.
        self.assertEqual(asked, EXPECTED)

    def test_missing_names_are_listed_with_the_line_that_asks(self):
        res = self.tree_without("Level3.png", "Card22.png", "tap button.mp3")
        r = check(res, SRC)
        self.assertEqual(r.returncode, 1)
        hud = os.path.join(SRC, "app", "Hud.cpp")
        for name, needle in [("Level3.png", '"Level%d.png"'), ("Card22.png", '"Card%d%d.png"'),
                             ("tap button.mp3", '"tap button.mp3"')]:
            with self.subTest(name):
                self.assertIn(f"missing: {name}  (asked for at app/Hud.cpp:{line_of(hud, needle)})", r.stderr)
        self.assertEqual(len(re.findall("missing:", r.stderr)), 3, r.stderr)

    def test_a_picture_named_by_a_particle_file_must_exist(self):
        r = check(self.tree_without("Twinkle.png"), SRC)
        self.assertEqual(r.returncode, 1)
        self.assertIn("missing: Twinkle.png  (asked for at Resources/BgStar.plist:7)", r.stderr)
        self.assertEqual(check(self.tree_without("Twinkle.png"), SRC, "--no-data").returncode, 0)

    def test_picked_annotation_is_checked_like_any_other(self):
        src = os.path.join(self.tmp.name, "picked")
        os.makedirs(os.path.join(src, "app"))
        with open(os.path.join(src, "app", "Pick.cpp"), "w") as f:
            f.write('auto a = fmt("Pick%d.png", n);  // resources: %d=1..2 picked\n')
        res = os.path.join(self.tmp.name, "picked-res")
        os.makedirs(os.path.join(res, "Common"))
        open(os.path.join(res, "Common", "Pick1.png"), "w").close()
        r = check(res, src)
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertIn("missing: Pick2.png  (asked for at app/Pick.cpp:1)", r.stderr)
        self.assertNotIn("cannot read annotation", r.stderr)
        open(os.path.join(res, "Common", "Pick2.png"), "w").close()
        self.assertEqual(check(res, src).returncode, 0)

    def test_unannotated_format_is_an_error(self):
        r = check(RES, os.path.join(HERE, "unannotated"))
        self.assertEqual(r.returncode, 1)
        self.assertRegex(r.stderr, r'error: app/Bad\.cpp:3: format "HMMehndi%d\.png" has no')

    def test_annotations_it_cannot_use_are_errors(self):
        cases = [
            ("too few value lists", 'f("Card%d%d.png", a, b);  // resources: %d=1..2', "2 conversion(s)"),
            ("backwards range", 'f("Level%d.png", n);  // resources: %d=5..1', "runs backwards"),
            ("words for a number", 'f("Level%d.png", n);  // resources: %d=one,two', "not a number"),
            ("number list for a string", 'f("Dress%s.png", c);  // resources: %d=1..2', "annotation gives %d"),
            ("values for a plain name", 'f("Strip.png");  // resources: %d=1..2', "not a format"),
            ("annotation next to nothing", "// resources: %d=1..2\nint x = 0;", "no resource name next to it"),
            ("unreadable annotation", 'f("Level%d.png", n);  // resources: 1 to 20', "cannot read annotation"),
        ]
        for what, code, message in cases:
            with self.subTest(what):
                root = os.path.join(self.tmp.name, what.replace(" ", "_"))
                os.makedirs(os.path.join(root, "scenes"))
                with open(os.path.join(root, "scenes", "Case.cpp"), "w") as f:
                    f.write("void f() {\n" + code + "\n}\n")
                r = check(RES, root)
                self.assertEqual(r.returncode, 1, r.stdout + r.stderr)
                self.assertIn(message, r.stderr)
                self.assertIn("scenes/Case.cpp:2", r.stderr)

    def test_no_game_folders_yet_is_fine_but_no_tree_is_not(self):
        empty = os.path.join(self.tmp.name, "empty")
        os.makedirs(empty)
        self.assertEqual(check(RES, empty).returncode, 0)
        r = check(os.path.join(self.tmp.name, "absent"), SRC)
        self.assertEqual(r.returncode, 1)
        self.assertIn("not a folder", r.stderr)


if __name__ == "__main__":
    unittest.main()
