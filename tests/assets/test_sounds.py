"""Sounds: the synthesiser's loops are exact and click-free, the loudness meter reads known signals right,
and every built sound decodes, sounds and sits at its place on the game's loudness scale.

Environment: TUNESYNTH, SOUNDLEVEL, FIXTURES, RES (built tree), ASSETS (the source assets/, for the recipes
and scores). The built-sound cases use sox (with its MP3 format) to decode, as a player would."""
import array
import glob
import math
import os
import re
import subprocess
import tempfile
import unittest
import wave

TUNESYNTH = os.environ["TUNESYNTH"]
SOUNDLEVEL = os.environ.get("SOUNDLEVEL", "")
LOOP = os.path.join(os.environ["FIXTURES"], "tunesynth", "loop.score")
SOUNDS = os.path.join(os.environ["RES"], "Sounds")
RATE = 44100

# The game's loudness scale, in LUFS, as tools/sound/make_sound.sh sets it: effects and voices by their
# loudest 400 ms, music over its whole loop, a little under them.
EFFECT_LUFS = -18.0
MUSIC_LUFS = -22.0
LOUDNESS_TOLERANCE = 1.0
CEILING_DBFS = -1.0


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
    # heard right through a mehndi level (a couple of minutes): long enough not to be noticed going round
    "mehndiBgMusic.mp3": (60, 90),
}


def synth_f32(channels, effects, seconds=2.0):
    """Raw 32-bit float samples from `sox -n ... synth`, for the meter."""
    return subprocess.run(["sox", "-R", "-n", "-r", str(RATE), "-c", str(channels), "-t", "f32", "-", "synth", str(seconds)]
                          + effects, capture_output=True, timeout=60, check=True).stdout


def meter(raw, channels=1, *args):
    """(exit status, stdout bytes, stderr text) of soundlevel on raw float samples."""
    r = subprocess.run([SOUNDLEVEL, "-r", str(RATE), "-c", str(channels), *args], input=raw, capture_output=True,
                       timeout=120)
    return r.returncode, r.stdout, r.stderr.decode(errors="replace")


def reading(raw, channels=1):
    """(momentary, integrated, peak) as the meter prints them."""
    status, out, err = meter(raw, channels)
    if status != 0:
        raise AssertionError(f"soundlevel failed: {err}")
    return tuple(float(v) for v in out.split())


class MeterTest(unittest.TestCase):
    def test_known_signals_read_their_loudness(self):
        def tone(channels, *effects, seconds=2.0):
            return synth_f32(channels, ["sine", "997", "gain", "-20", *effects], seconds)
        # A 997 Hz tone weighs 0 dB, so a tone at -20 dBFS in both channels is -20 LUFS; in one channel it is
        # half the power; a mono sound counts on both speakers. (what, channels, samples, momentary, integrated)
        cases = [
            ("stereo tone", 2, tone(2), -20.0, -20.0),
            ("tone in one channel", 2, tone(2, "remix", "1", "0"), -23.01, -23.01),
            ("mono tone", 1, tone(1), -20.0, -20.0),
            ("100 ms burst in silence: a quarter of a window", 1, tone(1, "trim", "0", "0.1", "pad", "1", "1"),
             -26.02, -26.02),
            # Ungated, the whole would read -23: the gate leaves out what is 10 LU under the loud half.
            ("10 s loud then 10 s 20 dB under", 1, tone(1, seconds=10) + tone(1, "gain", "-20", seconds=10),
             -20.0, -20.0),
        ]
        for what, channels, raw, momentary, integrated in cases:
            with self.subTest(what):
                m, i, p = reading(raw, channels)
                self.assertAlmostEqual(m, momentary, delta=0.1)
                self.assertAlmostEqual(i, integrated, delta=0.1)
                self.assertAlmostEqual(p, -20.0, delta=0.1)

    def test_weighting_favours_presence_and_ignores_rumble(self):
        def level(freq):
            return reading(synth_f32(1, ["sine", str(freq), "gain", "-20"]))[0]
        self.assertGreater(level(5000) - level(997), 2.5, "the +4 dB shelf is missing")
        self.assertLess(level(5000) - level(997), 4.5)
        self.assertLess(level(20) - level(997), -10, "rumble under 38 Hz counts")

    def test_silence_and_bad_input_are_reported(self):
        self.assertEqual(reading(synth_f32(1, ["sine", "440", "vol", "0"])), (-120.0, -120.0, -120.0))
        cases = [
            ("no samples", b"", [], 1, "holds no samples"),
            ("not numbers", array.array("f", [0.1, float("nan"), 0.2]).tobytes(), [], 1, "not numbers"),
            ("unknown option", b"", ["--loud"], 2, "usage"),
            ("target out of range", b"", ["--to", "5"], 2, "out of range"),
            ("silence to level", synth_f32(1, ["sine", "440", "vol", "0"]), ["--to", "-18"], 1, "silent"),
        ]
        for what, raw, args, status, message in cases:
            with self.subTest(what):
                got, _, err = meter(raw, 1, *args)
                self.assertEqual(got, status, err)
                self.assertIn(message, err)
        with self.subTest("stereo cut in the middle of a frame"):
            raw = synth_f32(2, ["sine", "997", "gain", "-20"], 1.0)[:-4]
            got, out, err = meter(raw, 2, "--to", "-18")
            self.assertEqual(got, 0, err)
            self.assertIn("part frame is left out", err)
            self.assertEqual(len(out), len(raw) - 4)

    def test_levelling_reaches_the_target_under_the_ceiling(self):
        # A quiet noise burst with a hard click at its start: the click has to be limited for the burst to reach
        # the target, and after levelling the meter must read the target and no sample may pass the ceiling.
        burst = array.array("f", synth_f32(1, ["pinknoise", "gain", "-40", "fade", "q", "0.01", "0.6", "0.2"], 0.6))
        for i in range(40):
            burst[100 + i] = 0.05 * (1 if i % 2 else -1)
        for by, target in (("momentary", -18.0), ("integrated", -22.0)):
            with self.subTest(by):
                status, out, err = meter(burst.tobytes(), 1, "--to", str(target), "--by", by)
                self.assertEqual(status, 0, err)
                levelled = array.array("f", out)
                self.assertEqual(len(levelled), len(burst))
                m, i, p = reading(out)
                self.assertAlmostEqual(m if by == "momentary" else i, target, delta=0.1)
                self.assertLessEqual(max(abs(x) for x in levelled), 10 ** (CEILING_DBFS / 20) + 1e-6)

    def test_a_click_on_a_faint_tone_is_refused_rather_than_crushed(self):
        # The faint tone could reach -18 LUFS only with the click limited by some 20 dB: all attack, no body.
        sound = array.array("f", synth_f32(1, ["sine", "997", "gain", "-40"], 0.6))
        for i in range(44):
            sound[2000 + i] = 0.9
        status, out, err = meter(sound.tobytes(), 1, "--to", "-18")
        self.assertEqual(status, 1)
        self.assertEqual(out, b"")
        self.assertIn("cannot reach -18.0 LUFS", err)
        self.assertIn("of limiting", err)
        # The same tone without the click is simply raised.
        status, out, err = meter(synth_f32(1, ["sine", "997", "gain", "-40"], 0.6), 1, "--to", "-18")
        self.assertEqual(status, 0, err)
        self.assertAlmostEqual(reading(out)[0], -18.0, delta=0.1)


class MakeSoundTest(unittest.TestCase):
    """The sound build (tools/sound/make_sound.sh) levels whatever level a recipe leaves."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def make(self, name, text=None):
        """Builds the recipe NAME (written from TEXT when given) with make_sound.sh: (its run, the MP3's path)."""
        recipe = os.path.join(self.tmp.name, name)
        if text is not None:
            with open(recipe, "w") as f:
                f.write(text)
        out = os.path.join(self.tmp.name, "out", name[:name.index(".mp3") + 4])
        r = subprocess.run(["bash", os.environ["MAKE_SOUND"], recipe, out, SOUNDLEVEL, TUNESYNTH],
                           capture_output=True, text=True, timeout=120)
        return r, out

    def level_of(self, mp3):
        channels = int(subprocess.run(["soxi", "-c", mp3], capture_output=True, text=True, check=True).stdout)
        raw = subprocess.run(["sox", mp3, "-t", "f32", "-"], capture_output=True, timeout=60, check=True).stdout
        return reading(raw, channels)

    def test_quiet_and_loud_recipes_come_out_at_one_level(self):
        cases = [
            ("faint.mp3.sh", "note t.wav 0.5 sine 997 vol 0.01\nfinish t.wav\n"),
            ("bright hiss.mp3.sh", 'sox -n "${WORKFMT[@]}" "$WORK/h.wav" synth 0.6 whitenoise gain -6 highpass 6000\n'
                                   "finish h.wav\n"),
            # a recipe still written with the peak it used to be normalised to
            ("old style.mp3.sh", "note t.wav 0.5 sine 660\nfinish t.wav -3 lowpass 3000\n"),
            ("loop.mp3.sh", "note t.wav 1.2 triangle 330\nfold_loop t.wav l.wav 1.0 0.2\nfinish_loop l.wav\n"),
        ]
        for name, text in cases:
            with self.subTest(name):
                r, out = self.make(name, text)
                self.assertEqual(r.returncode, 0, r.stderr)
                self.assertAlmostEqual(self.level_of(out)[0], EFFECT_LUFS, delta=0.3)
        self.assertIn("no longer the recipe's to set", self.make("old style.mp3.sh")[0].stderr)

    def test_music_comes_out_under_the_effects(self):
        with open(LOOP) as f:
            r, out = self.make("loop.mp3.score", f.read())
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertAlmostEqual(self.level_of(out)[1], MUSIC_LUFS, delta=0.3)

    def test_a_recipe_that_cannot_reach_the_level_fails_with_its_name_and_leaves_nothing(self):
        r, out = self.make("bare click.mp3.sh", 'sox -n "${WORKFMT[@]}" "$WAV" synth 0.0005 square 1000 pad 0 0.5\n')
        self.assertEqual(r.returncode, 1)
        self.assertIn("bare click.mp3.sh", r.stderr)
        self.assertIn("cannot reach -18.0 LUFS", r.stderr)
        self.assertFalse(os.path.exists(out))


def built_sounds():
    """(folder/NAME.mp3, kind) for every sound recipe: 'music' for a score, 'voice' for a spoken line, else 'effect'."""
    sounds = []
    for recipe in sorted(glob.glob(os.path.join(os.environ["ASSETS"], "*", "*.mp3.*"))):
        folder, name = os.path.basename(os.path.dirname(recipe)), os.path.basename(recipe)
        if name.endswith(".mp3.score"):
            kind = "music"
        elif name.endswith(".mp3.sh"):
            with open(recipe, encoding="utf-8") as f:
                kind = "voice" if re.search(r"^\s*speak\s", f.read(), re.M) else "effect"
        else:
            continue
        sounds.append((f"{folder}/{name[:name.index('.mp3') + 4]}", kind))
    return sounds


class LoudnessTest(unittest.TestCase):
    def test_every_built_sound_sits_at_its_level(self):
        sounds = built_sounds()
        self.assertGreater(sum(kind == "music" for _, kind in sounds), 1)
        self.assertGreater(sum(kind == "voice" for _, kind in sounds), 6)
        for name, kind in sounds:
            with self.subTest(name, kind=kind):
                mp3 = os.path.join(os.environ["RES"], name)
                self.assertTrue(os.path.isfile(mp3), f"{name} was not built")
                channels = int(subprocess.run(["soxi", "-c", mp3], capture_output=True, text=True, check=True).stdout)
                raw = subprocess.run(["sox", mp3, "-t", "f32", "-"], capture_output=True, timeout=120, check=True).stdout
                momentary, integrated, peak = reading(raw, channels)
                level, target = (integrated, MUSIC_LUFS) if kind == "music" else (momentary, EFFECT_LUFS)
                self.assertLessEqual(abs(level - target), LOUDNESS_TOLERANCE,
                                     f"{name} ({kind}) reads {level:.1f} LUFS, its level is {target:.0f}")
                self.assertLess(peak, -0.1, f"{name} peaks at {peak:.1f} dBFS")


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
        scores = sorted(glob.glob(os.path.join(os.environ["ASSETS"], "*", "*.mp3.score")))
        self.assertIn("mehndiBgMusic.mp3.score", [os.path.basename(p) for p in scores])
        for path in scores:
            name = os.path.basename(path)[:-len(".score")]
            with self.subTest(name):
                with open(path) as f:
                    score = f.read()
                tempo = float(re.search(r"^tempo\s+(\S+)", score, re.M).group(1))
                beats = int(re.search(r"^beats\s+(\S+)", score, re.M).group(1))
                s = self.samples(name)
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
