"""Spoken lines: an off-the-shelf recogniser hears the words of every English line the build speaks.

Every sound recipe (ASSETS/<folder>/NAME.mp3.sh) that says `speak "TEXT"` is an English line; its built
MP3 (RES/<folder>/NAME.mp3) is decoded to 16 kHz mono with a little silence around it and given to
pocketsphinx with its stock US English model (pocketsphinx-en-us), as a listener with no idea what to
expect. The words it hears must be the line's words, in order.

Environment: ASSETS (the source tree's assets/), RES (the built tree)."""
import concurrent.futures
import glob
import os
import re
import shutil
import subprocess
import tempfile
import unittest

ASSETS = os.environ["ASSETS"]
RES = os.environ["RES"]
RECOGNISER = "pocketsphinx_continuous"
SPEAK = re.compile(r'^\s*speak\s+"([^"]+)"', re.M)


def spoken_lines():
    """(folder/NAME.mp3, text) for every recipe that speaks."""
    lines = []
    for recipe in sorted(glob.glob(os.path.join(ASSETS, "*", "*.mp3.sh"))):
        with open(recipe, encoding="utf-8") as f:
            said = SPEAK.findall(f.read())
        if said:
            folder = os.path.basename(os.path.dirname(recipe))
            lines.append((f"{folder}/{os.path.basename(recipe)[:-3]}", " ".join(said)))
    return lines


def words(text):
    return re.findall(r"[a-z']+", text.lower())


def hear(mp3, work):
    """The words heard, or None when the line was not built."""
    if not os.path.isfile(mp3):
        return None
    wav = os.path.join(work, os.path.basename(mp3) + ".wav")
    subprocess.run(["sox", "-R", mp3, "-r", "16000", "-c", "1", "-b", "16", "-e", "signed", wav, "pad", "0.3", "0.3"],
                   check=True, capture_output=True, timeout=60)
    out = subprocess.run([RECOGNISER, "-infile", wav], capture_output=True, text=True, timeout=120)
    if out.returncode != 0:
        raise RuntimeError(f"{RECOGNISER} failed on {mp3}: {out.stderr[-500:]}")
    return words(out.stdout)


class SpokenLinesTest(unittest.TestCase):
    def test_the_praise_voices_are_among_the_spoken_lines(self):
        names = {name for name, _ in spoken_lines()}
        for voice in ("awsome", "excellent", "goodjob", "nice", "perfect", "weldone", "wow"):
            self.assertIn(f"Sounds/{voice}.mp3", names)

    def test_the_recogniser_hears_every_line(self):
        self.assertIsNotNone(shutil.which(RECOGNISER), "pocketsphinx is missing: run scripts/deps.sh")
        lines = spoken_lines()
        with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(4) as pool:
            heard = pool.map(lambda line: hear(os.path.join(RES, line[0]), work), lines)
            for (name, text), got in zip(lines, heard):
                with self.subTest(name):
                    self.assertIsNotNone(got, f"{name} was not built")
                    self.assertEqual(got, words(text), f"{name}: said {text!r}, heard {' '.join(got)!r}")


if __name__ == "__main__":
    unittest.main()
