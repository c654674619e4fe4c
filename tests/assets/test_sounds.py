"""Sounds: the synthesiser's loops are exact and click-free, and every built sound decodes and sounds.

Environment: TUNESYNTH, FIXTURES, RES (built tree), SCORE (the BgMusic score). The built-sound cases use
sox (with its MP3 format) to decode, as a player would."""
import array
import math
import os
import re
import subprocess
import tempfile
import unittest
import wave

TUNESYNTH = os.environ["TUNESYNTH"]
LOOP = os.path.join(os.environ["FIXTURES"], "tunesynth", "loop.score")
SOUNDS = os.path.join(os.environ["RES"], "Sounds")
RATE = 44100


def synth(score, out):
    return subprocess.run([TUNESYNTH, score, out], capture_output=True, text=True, timeout=120)


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples)) if samples else 0.0


def read_wav(path):
    with wave.open(path) as w:
        frames = array.array("h", w.readframes(w.getnframes()))
        return w.getnchannels(), w.getframerate(), frames


def decode(path):
    """Mono samples in -1..1, decoded by sox."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "1", "-"],
                         capture_output=True, timeout=120, check=True).stdout
    return [s / 32768.0 for s in array.array("h", raw)]


class SynthTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def render(self, name="loop.wav", score=LOOP):
        out = os.path.join(self.tmp.name, name)
        r = synth(score, out)
        self.assertEqual(r.returncode, 0, r.stderr)
        return out

    def test_loop_is_a_whole_number_of_beats_and_silent_at_the_seam(self):
        channels, rate, frames = read_wav(self.render())
        self.assertEqual((channels, rate), (2, RATE))
        self.assertEqual(len(frames) // 2, 8 * 29400)  # 8 beats at 90 bpm, to the sample
        self.assertEqual(list(frames[:2]) + list(frames[-2:]), [0, 0, 0, 0])
        left = frames[0::2]
        beat = 29400
        middle = rms(left[3 * beat:5 * beat])
        self.assertGreater(middle, 300, "the loop is nearly silent")
        self.assertLess(rms(left[-beat // 16:]), middle * 0.05, "the end does not breathe out to silence")

    def test_same_score_same_bytes(self):
        with open(self.render("a.wav"), "rb") as a, open(self.render("b.wav"), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_score_mistakes_are_reported_with_their_line(self):
        base = "tempo 90\nbeats 8\nseam 0.5\nvoice lead pluck\nvoice tabla tabla\n"
        cases = [
            ("tempo off the sample grid", "tempo 96\nbeats 8\n", "samples per beat"),
            ("note in the seam", base + "seq lead 7.6 : C5:0.2\n", "line 6: a note starts inside the loop's seam"),
            ("note past the end", base + "seq lead 7 : C5:2\n", "line 6: a note runs past the end"),
            ("unknown voice", base + "seq harp 0 : C5:1\n", "line 6: no voice called 'harp'"),
            ("unknown pitch", base + "seq lead 0 : H5:1\n", "line 6: 'H5' is not a pitch"),
            ("unknown stroke", base + "rhythm tabla 0.5 0 4 : dha boom\n", "line 6: unknown tabla stroke 'boom'"),
            ("no length", "tempo 90\n", "'beats' must say how long"),
        ]
        for what, text, message in cases:
            with self.subTest(what):
                score = os.path.join(self.tmp.name, "bad.score")
                with open(score, "w") as f:
                    f.write(text)
                out = os.path.join(self.tmp.name, "bad.wav")
                r = synth(score, out)
                self.assertEqual(r.returncode, 1)
                self.assertIn("tunesynth: error:", r.stderr)
                self.assertIn(message, r.stderr)


# name -> (shortest, longest) decoded duration in seconds (decoders may add ~50 ms of MP3 padding)
BUILT = {
    "awsome.mp3": (0.3, 1.5), "excellent.mp3": (0.3, 1.5), "goodjob.mp3": (0.3, 1.5), "nice.mp3": (0.3, 1.5),
    "perfect.mp3": (0.3, 1.5), "weldone.mp3": (0.3, 1.5), "wow.mp3": (0.3, 1.5),
    "tap button.mp3": (0.03, 0.3), "Other button.mp3": (0.1, 0.5),
    "particleSound1.mp3": (0.5, 1.0), "particleSound2.mp3": (0.5, 1.0), "particleSound3.mp3": (0.5, 1.0),
    "particleSound4.mp3": (0.5, 1.0), "Level_Complete_Done.mp3": (1.5, 2.6), "BgMusic.mp3": (20, 40),
}


class BuiltSoundsTest(unittest.TestCase):
    decoded = {}

    @classmethod
    def samples(cls, name):
        if name not in cls.decoded:
            cls.decoded[name] = decode(os.path.join(SOUNDS, name))
        return cls.decoded[name]

    def test_every_sound_decodes_at_a_sensible_length_and_level(self):
        for name, (shortest, longest) in BUILT.items():
            with self.subTest(name):
                self.assertTrue(os.path.isfile(os.path.join(SOUNDS, name)), f"{name} was not built")
                s = self.samples(name)
                self.assertGreaterEqual(len(s) / RATE, shortest)
                self.assertLessEqual(len(s) / RATE, longest)
                self.assertGreater(rms(s), 0.02, "too quiet to hear")
                self.assertLess(max(abs(x) for x in s), 0.999, "clipped")

    def test_music_is_its_score_length_and_its_seam_is_quiet(self):
        with open(os.environ["SCORE"]) as f:
            score = f.read()
        tempo = float(re.search(r"^tempo\s+(\S+)", score, re.M).group(1))
        beats = int(re.search(r"^beats\s+(\S+)", score, re.M).group(1))
        s = self.samples("BgMusic.mp3")
        seconds = beats * 60 / tempo
        self.assertGreaterEqual(len(s) / RATE, seconds - 0.001)
        self.assertLess(len(s) / RATE, seconds + 0.1, "more than the encoder's padding was added")
        whole = rms(s)
        # Played as a loop the end runs into the start: both sides of that seam must be near silence.
        tail, head = s[-int(0.03 * RATE):], s[:int(0.02 * RATE)]
        self.assertLess(rms(tail), whole * 0.03)
        self.assertLess(rms(head), whole * 0.1)
        self.assertLess(max(abs(x) for x in tail + head), 0.05)


if __name__ == "__main__":
    unittest.main()
