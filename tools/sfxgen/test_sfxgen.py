#!/usr/bin/env python3
"""The generator's own checks, on one full run written to a temporary folder: every sound is
there as 44100 Hz 16-bit WAV of the right length and level, one-shots fade in and out, the
loops join without a seam, pitch moves the way each sound is meant to, and a second run (and
a single-sound run) gives the same bytes.

    python3 tools/sfxgen/test_sfxgen.py"""

import math
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from array import array

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "sfxgen.py")
sys.path.insert(0, HERE)

from sfxlib import analysis, music  # noqa: E402

# Every sound the game plays, with the length it must have (seconds).
DURATIONS = {
    "BGMBrackmoor": (16.0, 24.0),
    "Meow1": (0.3, 0.7),
    "Meow2": (0.3, 0.7),
    "_Meow_3": (0.3, 0.7),
    "Tap1": (0.02, 0.15),
    "Tap2": (0.02, 0.15),
    "FinishItem1": (0.3, 0.6),
    "UnlockStash1": (0.6, 1.0),
    "_Button_Close": (0.03, 0.2),
    "_Button_Open": (0.03, 0.2),
    "Button_Loop": (0.4, 1.0),
    "_Give_item1": (0.2, 0.4),
    "_Popup": (0.2, 0.35),
    "_Take_Order": (0.3, 0.5),
    "_Tip1": (0.3, 0.6),
}
LOOPS = {"BGMBrackmoor", "Button_Loop"}
FULL = 32768.0


def db(v):
    return 20.0 * math.log10(max(v, 1e-9))


def read(path):
    """(parameters, channels as lists of floats in -1..1)."""
    with wave.open(path, "rb") as w:
        params = w.getparams()
        raw = w.readframes(params.nframes)
    data = array("h")
    data.frombytes(raw)
    if sys.byteorder == "big":
        data.byteswap()
    n = params.nchannels
    return params, [[v / FULL for v in data[c::n]] for c in range(n)]


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x))


def gated_loudness(x, w=882, gate=20.0):
    """RMS (dB) of the 20 ms windows within `gate` dB of the loudest."""
    powers = [sum(v * v for v in x[k:k + w]) / w for k in range(0, len(x) - w + 1, w // 2)]
    kept = [p for p in powers if p >= max(powers) * 10 ** (-gate / 10)]
    return 10.0 * math.log10(sum(kept) / len(kept))


def run(*args, env=None):
    return subprocess.Popen([sys.executable, SCRIPT, *args], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, env=env)


def finish(proc):
    out, err = proc.communicate()
    if proc.returncode != 0:
        raise AssertionError(f"sfxgen failed ({proc.returncode}): {err}")
    return out


class Generated(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="sfxgen-test-")
        cls.first, cls.second, cls.single = (os.path.join(cls.tmp, d) for d in ("a", "b", "c"))
        # The second run gets a different hash seed: nothing may depend on set or hash order.
        env = dict(os.environ, PYTHONHASHSEED="12345")
        procs = [run("--out", cls.first), run("--out", cls.second, env=env),
                 run("--out", cls.single, "--only", "Sounds/_Tip1")]
        cls.summary = finish(procs[0])
        for p in procs[1:]:
            finish(p)
        cls.sounds = {}
        for name in DURATIONS:
            path = os.path.join(cls.first, "Sounds", name + ".wav")
            if os.path.exists(path):
                cls.sounds[name] = read(path)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def each(self, loops=True):
        return [(name, params, channels) for name, (params, channels) in sorted(self.sounds.items())
                if loops or name not in LOOPS]

    def test_writes_exactly_the_listed_files(self):
        written = sorted(os.listdir(os.path.join(self.first, "Sounds")))
        self.assertEqual(written, sorted(n + ".wav" for n in DURATIONS))
        listed = finish(run("--list")).split()
        self.assertEqual(sorted(listed), sorted(f"Sounds/{n}.wav" for n in DURATIONS))
        self.assertRegex(self.summary, r"15 files, [\d.]+ s of audio, \d+ KB, [\d.]+ s")

    def test_format_and_length(self):
        for name, params, channels in self.each():
            with self.subTest(sound=name):
                self.assertEqual(params.framerate, 44100)
                self.assertEqual(params.sampwidth, 2)
                self.assertIn(params.nchannels, (1, 2) if name == "BGMBrackmoor" else (1,))
                lo, hi = DURATIONS[name]
                self.assertTrue(lo <= params.nframes / 44100 <= hi, params.nframes / 44100)
        frames = self.sounds["BGMBrackmoor"][0].nframes
        self.assertEqual(frames % music.BAR, 0, "the music loop is not a whole number of bars")

    def test_levels(self):
        """Headroom, something audible, no DC; effects alike in loudness, music quieter."""
        effects = {}
        for name, params, channels in self.each():
            for c, x in enumerate(channels):
                with self.subTest(sound=name, channel=c):
                    self.assertLessEqual(db(max(map(abs, x))), -1.0)
                    self.assertGreater(db(rms(x)), -40.0)
                    self.assertLess(abs(sum(x) / len(x)), 0.002)
            if name == "BGMBrackmoor":
                self.assertAlmostEqual(db(rms(channels[0] + channels[1])), -18.0, delta=1.5)
            else:
                effects[name] = gated_loudness(channels[0])
        middle = sorted(effects.values())[len(effects) // 2]
        for name, level in effects.items():
            with self.subTest(sound=name):
                # The held-button loop plays under other sounds and may sit a little lower.
                self.assertAlmostEqual(level, middle, delta=5.0 if name in LOOPS else 2.0)

    def test_one_shots_fade_in_and_out(self):
        edge = 9  # 0.2 ms: a sound that starts or stops without a fade is loud here
        for name, params, (x,) in self.each(loops=False):
            with self.subTest(sound=name):
                top = max(map(abs, x))
                self.assertLessEqual(abs(x[0]) * FULL, 1)
                self.assertLessEqual(abs(x[-1]) * FULL, 1)
                self.assertLess(max(map(abs, x[:edge])), top / 8)
                self.assertLess(max(map(abs, x[-edge:])), top / 8)

    def test_loops_join_smoothly(self):
        """The step from the last sample back to the first is an ordinary step, and the seam
        is not hidden under silence."""
        for name in sorted(LOOPS):
            for c, x in enumerate(self.sounds[name][1]):
                with self.subTest(sound=name, channel=c):
                    steps = sorted(abs(b - a) for a, b in zip(x, x[1:]))
                    self.assertLessEqual(abs(x[0] - x[-1]), steps[int(0.95 * len(steps))])
                    self.assertGreater(db(rms(x[:441])), -45.0)
                    self.assertGreater(db(rms(x[-441:])), -45.0)

    def test_pitch_moves_as_intended(self):
        def at(name, fraction):
            x = self.sounds[name][1][0]
            return analysis.pitch_at(x, int(fraction * len(x)))

        for name, rising in (("_Button_Open", True), ("_Button_Close", False)):
            with self.subTest(sound=name):
                x = self.sounds[name][1][0]
                n = len(x)
                start = analysis.zero_cross_hz(x, 0, n // 4)
                end = analysis.zero_cross_hz(x, n // 2, 3 * n // 4)
                self.assertGreater(end / start if rising else start / end, 1.3)
        for name in ("Meow1", "Meow2", "_Meow_3"):
            with self.subTest(sound=name):
                start, end = at(name, 0.1), at(name, 0.9)
                top = max(at(name, f / 10) for f in range(3, 7))
                self.assertGreater(top, 1.1 * start)
                self.assertGreater(top, 1.1 * end)
                self.assertTrue(350 < start < top < 1300, (start, top, end))
        lengths = [self.sounds[n][0].nframes for n in ("Meow1", "Meow2", "_Meow_3")]
        self.assertEqual(len(set(lengths)), 3, "the meows should differ in length")

    def test_same_bytes_every_run(self):
        for name in DURATIONS:
            rel = os.path.join("Sounds", name + ".wav")
            with self.subTest(sound=name):
                with open(os.path.join(self.first, rel), "rb") as a, open(os.path.join(self.second, rel), "rb") as b:
                    self.assertEqual(a.read(), b.read())
        self.assertEqual(os.listdir(os.path.join(self.single, "Sounds")), ["_Tip1.wav"])
        with open(os.path.join(self.first, "Sounds", "_Tip1.wav"), "rb") as a, \
                open(os.path.join(self.single, "Sounds", "_Tip1.wav"), "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_unknown_sound_is_refused(self):
        proc = run("--out", self.tmp, "--only", "Purr9")
        _, err = proc.communicate()
        self.assertNotEqual(proc.returncode, 0)
        self.assertIn("Purr9", err)


if __name__ == "__main__":
    unittest.main()
