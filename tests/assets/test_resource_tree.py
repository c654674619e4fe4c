"""The built resource tree mirrors assets/: every search folder, every source's output at its declared size,
the fonts with their licences, and nothing that no source makes.

Environment: ASSETS (the sources), RES (the built tree), FOLDERS (the search folders, comma-separated)."""
import filecmp
import math
import os
import re
import unittest
import xml.etree.ElementTree as ET

from pngread import picture_size

ASSETS, RES = os.environ["ASSETS"], os.environ["RES"]
FOLDERS = os.environ["FOLDERS"].split(",")
FONTS = {"DroidSans-Bold.ttf": "fonts-roboto-unhinted", "Krungthep.ttf": "fonts-comfortaa",
         "Fallback-Arabic.ttf": "fonts-noto-core"}
# Full-screen backgrounds drawn taller than the screen are built once per screen shape: the 3:4 band in
# their own folder, a band for each taller shape in its shape folder, all at the screen's 768 x 1024; those
# drawn with side parts (1024 wide) also their 3:4 rows with the sides, 1024 x 1024, in Wide.
TALL_BACKDROP = (768, 1664)
WIDE_BACKDROP = (1024, 1664)
SHAPE_FOLDERS = ("Tall133", "Tall150", "Tall162")
SKIPPED = re.compile(r"^\.|~$|\.(md|swp|orig|bak)$|^CMakeLists\.txt$")


def declared_size(svg):
    root = ET.parse(svg).getroot()
    return tuple(math.ceil(float(re.sub(r"px$", "", root.get(k))) - 1e-6) for k in ("width", "height"))


def sources():
    """(folder, source name, built name) for every file of assets/ that makes something."""
    for folder in FOLDERS:
        base = os.path.join(ASSETS, folder)
        if not os.path.isdir(base):
            continue
        for name in sorted(os.listdir(base)):
            if not os.path.isfile(os.path.join(base, name)) or SKIPPED.search(name):
                continue
            if name.endswith(".svg"):
                if re.search(r"\.(png|jpg)\.svg$", name):
                    yield folder, name, name[:-4]
            elif re.search(r"\.mp3\.(sh|score)$", name):
                yield folder, name, name.rsplit(".", 1)[0]
            else:
                yield folder, name, name


class TreeTest(unittest.TestCase):
    def test_every_search_folder_exists(self):
        self.assertEqual([f for f in FOLDERS if not os.path.isdir(os.path.join(RES, f))], [])
        self.assertEqual(len(FOLDERS), 23)

    def test_every_source_is_built(self):
        for folder, src, built in sources():
            with self.subTest(f"{folder}/{src}"):
                out = os.path.join(RES, folder, built)
                self.assertTrue(os.path.isfile(out), f"{folder}/{built} was not built")
                path = os.path.join(ASSETS, folder, src)
                if src.endswith(".svg") and declared_size(path) in (TALL_BACKDROP, WIDE_BACKDROP):
                    wide = os.path.join(RES, "Wide", built)
                    if declared_size(path) == WIDE_BACKDROP:
                        self.assertEqual(tuple(picture_size(wide)), (1024, 1024))
                    else:
                        self.assertFalse(os.path.exists(wide), f"Wide/{built} has no source with side parts")
                    for shape in SHAPE_FOLDERS:
                        band = os.path.join(RES, shape, built)
                        self.assertTrue(os.path.isfile(band), f"{shape}/{built} was not built")
                        self.assertEqual(tuple(picture_size(band)), (768, 1024))
                    self.assertEqual(tuple(picture_size(out)), (768, 1024))
                elif src.endswith(".svg"):
                    self.assertEqual(tuple(picture_size(out)), declared_size(path))
                elif not re.search(r"\.mp3\.(sh|score)$", src):
                    self.assertTrue(filecmp.cmp(path, out, shallow=False), "copy differs from its source")

    def test_fonts_are_installed_with_their_licences(self):
        for font, package in FONTS.items():
            with self.subTest(font):
                with open(os.path.join(RES, "Resources", font), "rb") as f:
                    self.assertIn(f.read(4), (b"\x00\x01\x00\x00", b"true", b"OTTO"), "not a TrueType/OpenType file")
                with open(os.path.join(RES, "Resources", font[:-4] + ".LICENSE.txt")) as f:
                    licence = f.read()
                self.assertIn(package, licence)
                self.assertRegex(licence, r"(?i)licen[cs]e")
                self.assertRegex(licence, r"(?i)copyright")

    def test_nothing_in_the_tree_that_no_source_makes(self):
        made = {(folder, built) for folder, _, built in sources()}
        sizes = {(folder, built): declared_size(os.path.join(ASSETS, folder, src))
                 for folder, src, built in sources() if re.search(r"\.(png|jpg)\.svg$", src)}
        made |= {(shape, built) for (folder, built), size in sizes.items() for shape in SHAPE_FOLDERS
                 if size in (TALL_BACKDROP, WIDE_BACKDROP)}
        made |= {("Wide", built) for (folder, built), size in sizes.items() if size == WIDE_BACKDROP}
        made |= {("Resources", f) for f in FONTS} | {("Resources", f[:-4] + ".LICENSE.txt") for f in FONTS}
        strays = []
        for folder in FOLDERS + list(SHAPE_FOLDERS) + ["Wide"]:
            for root, _, files in os.walk(os.path.join(RES, folder)):
                for name in files:
                    rel = os.path.relpath(os.path.join(root, name), os.path.join(RES, folder))
                    if not name.startswith(".") and (folder, rel) not in made:
                        strays.append(f"{folder}/{rel}")
        self.assertEqual(strays, [])


if __name__ == "__main__":
    unittest.main()
