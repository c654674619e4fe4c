"""svgrender: pictures come out at the SVG's declared size with alpha; bad SVGs fail cleanly and alone.

Environment: SVGRENDER (the program), FIXTURES (tests/assets/fixtures), FONT_A and FONT_B (two font files)."""
import os
import subprocess
import tempfile
import time
import unittest

from pngread import jpeg_size, read_png

SVGRENDER = os.environ["SVGRENDER"]
SVG = os.path.join(os.environ["FIXTURES"], "svg")


def fixture(name):
    return os.path.join(SVG, name)


def run(*args):
    return subprocess.run([SVGRENDER, *args], capture_output=True, text=True, timeout=120)


class RenderTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.out = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def path(self, name):
        return os.path.join(self.out, name)

    def test_png_follows_width_and_height_and_keeps_alpha(self):
        r = run("-q", fixture("shape.png.svg"), self.path("shape.png"))
        self.assertEqual(r.returncode, 0, r.stderr)
        png = read_png(self.path("shape.png"))
        self.assertEqual((png.width, png.height), (37, 23))  # the viewBox is twice that
        self.assertTrue(png.has_alpha)
        cases = [
            ("uncovered corner is transparent", (33, 2), lambda p: p[3] == 0),
            ("opaque red inside the rectangle", (18, 11), lambda p: p == (255, 0, 0, 255)),
            ("half-transparent blue, not premultiplied", (2, 2),
             lambda p: abs(p[3] - 128) <= 2 and p[2] >= 250 and p[0] == 0 and p[1] == 0),
        ]
        for what, (x, y), ok in cases:
            with self.subTest(what):
                self.assertTrue(ok(png.pixel(x, y)), f"pixel {x},{y} is {png.pixel(x, y)}")

    def test_jpg_output_is_a_jpeg_of_the_declared_size_flattened_onto_white(self):
        r = run("-q", fixture("photo.jpg.svg"), self.path("photo.jpg"))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(jpeg_size(self.path("photo.jpg")), (40, 30))
        # No JPEG decoder here, so let librsvg decode it: an SVG that shows the JPEG, rendered to PNG.
        with open(self.path("view.png.svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                    'width="40" height="30"><image width="40" height="30" xlink:href="photo.jpg"/></svg>')
        self.assertEqual(run("-q", self.path("view.png.svg"), self.path("view.png")).returncode, 0)
        png = read_png(self.path("view.png"))
        near = lambda p, q: all(abs(a - b) <= 6 for a, b in zip(p, q))
        self.assertTrue(near(png.pixel(5, 15), (0, 160, 0, 255)), png.pixel(5, 15))
        self.assertTrue(near(png.pixel(35, 15), (255, 255, 255, 255)), png.pixel(35, 15))

    def test_bad_svgs_fail_with_one_line_each_and_do_not_stop_the_others(self):
        jobs = ["shape.png.svg", "broken.png.svg", "nosize.png.svg", "photo.jpg.svg", "absent.png.svg"]
        args = ["-q", "-j", "4"]
        for j in jobs:
            args += [fixture(j), self.path(j[:-4])]
        r = run(*args)
        self.assertEqual(r.returncode, 1)
        errors = [line for line in r.stderr.splitlines() if line.startswith("svgrender: error:")]
        self.assertEqual(len(errors), 3, r.stderr)
        for bad, words in [("broken.png.svg", ""), ("nosize.png.svg", "width and height"), ("absent.png.svg", "")]:
            with self.subTest(bad):
                line = next((e for e in errors if bad in e), None)
                self.assertIsNotNone(line, r.stderr)
                self.assertIn(words, line)
                self.assertFalse(os.path.exists(self.path(bad[:-4])), "a failed job left an output")
        self.assertEqual(sorted(os.listdir(self.out)), ["photo.jpg", "shape.png"])  # no half-written leftovers

    def test_changed_only_renders_just_the_stale_outputs(self):
        out = self.path("shape.png")
        with open(out, "wb") as f:
            f.write(b"stale")
        future = time.time() + 3600
        os.utime(out, (future, future))
        self.assertEqual(run("-q", "--changed-only", fixture("shape.png.svg"), out).returncode, 0)
        with open(out, "rb") as f:
            self.assertEqual(f.read(), b"stale", "an up-to-date output was rendered again")
        os.utime(out, (0, 0))
        self.assertEqual(run("-q", "--changed-only", fixture("shape.png.svg"), out).returncode, 0)
        self.assertEqual(read_png(out).width, 37)

    def test_text_is_set_only_in_the_fonts_given(self):
        fonts = [os.environ["FONT_A"], os.environ["FONT_B"]]
        inked = []
        for i, font in enumerate(fonts):
            out = self.path(f"text{i}.png")
            r = run("-q", "--font", font, fixture("text.png.svg"), out)
            self.assertEqual(r.returncode, 0, r.stderr)
            png = read_png(out)
            inked.append({(x, y) for y in range(png.height) for x in range(png.width) if png.pixel(x, y)[3] > 128})
        self.assertTrue(all(inked), "the text drew nothing")
        self.assertNotEqual(inked[0], inked[1], "different fonts gave the same text: --font had no effect")

    def test_bad_command_lines_are_refused(self):
        for args in [[], ["only-one.svg"], ["-j", "0", fixture("shape.png.svg"), self.path("x.png")], ["--nope"]]:
            with self.subTest(args=args):
                self.assertEqual(run(*args).returncode, 2)


if __name__ == "__main__":
    unittest.main()
