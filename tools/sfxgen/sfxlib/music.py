"""The shop's background loop: eight bars in F major at 108 BPM with a gentle shuffle.

Marimba melody (a glockenspiel doubles it an octave up in the second half), a strummed
ukulele (calypso pattern D . D U . U D U), a round bass walking root, fifth and approach
note, and brushed drums: soft kick on 1 and 3, brush on 2 and 4, a shaker on every swung
eighth. Melody, strums and brush feed a small stereo room (four combs, two all-passes a
side).

The loop is rendered as one period plus its ringing tail and the tail is then folded back
onto the start, so the last sample runs straight into the first: the notes that ring over
the bar line of bar 8 are heard under bar 1 exactly as they would be when the loop repeats.
A beat is a whole 24500 samples, so the loop is a whole number of bars."""

import math
import random
from array import array

from .dsp import (SR, allpass, biquad, comb, curve, damped, expdecay, fade_in, fade_out, fold,
                  lowpass1, mix_into, mul, noise, partials, samples, sine, weighted_sum, zeros)

BPM = 108
BEAT = SR * 60 // BPM          # 24500 samples
BAR = 4 * BEAT
BARS = 8
LOOP = BARS * BAR              # 784000 samples, 17.78 s
SWING = 0.62                   # the off-beat eighth lands 62% of the way through the beat
TAIL = samples(3.0)            # longest ring (marimba + room) folded back over the seam

# Per bar: the chord name, its ukulele shape (strings G C E A, high-G tuning) and the bass
# line as (eighth, midi note, length in eighths).
HARMONY = [
    ("F", (69, 60, 65, 69), ((0, 41, 3), (4, 48, 2), (6, 40, 2))),
    ("Dm", (69, 62, 65, 69), ((0, 38, 3), (4, 45, 2), (6, 36, 2))),
    ("Bb", (70, 62, 65, 70), ((0, 34, 3), (4, 41, 2), (6, 35, 2))),
    ("C", (67, 60, 64, 72), ((0, 36, 3), (4, 43, 2), (6, 40, 2))),
    ("F", (69, 60, 65, 69), ((0, 41, 3), (4, 48, 2), (6, 40, 2))),
    ("Dm", (69, 62, 65, 69), ((0, 38, 3), (4, 45, 2), (6, 41, 2))),
    ("Gm7", (67, 62, 65, 70), ((0, 43, 3), (4, 38, 2), (6, 34, 2))),
    ("C7", (67, 60, 64, 70), ((0, 36, 3), (4, 43, 2), (6, 40, 2))),
]

# Melody per bar as (eighth, midi note); the marimba rings on its own, so no lengths.
MELODY = [
    ((0, 69), (1, 72), (2, 77), (5, 76), (6, 77), (7, 79)),
    ((0, 81), (2, 77), (3, 74), (4, 69), (6, 74), (7, 77)),
    ((0, 77), (2, 74), (3, 70), (4, 77), (5, 79), (6, 77)),
    ((0, 76), (2, 79), (3, 76), (4, 72), (7, 72)),
    ((0, 69), (1, 72), (2, 77), (5, 76), (6, 77), (7, 81)),
    ((0, 84), (2, 81), (3, 77), (4, 74), (6, 76), (7, 77)),
    ((0, 79), (2, 77), (3, 74), (4, 70), (6, 74), (7, 76)),
    ((0, 79), (2, 76), (3, 72), (4, 76), (5, 74), (6, 72), (7, 67)),
]
GLOCK_FROM_BAR = 4

# Strum pattern: (eighth, down?, velocity).
STRUMS = ((0, True, 1.0), (2, True, 0.8), (3, False, 0.55), (5, False, 0.6), (6, True, 0.85),
          (7, False, 0.5))

# Instrument levels, and the bus each one plays into.
LEVEL = {"marimba": 1.0, "glock": 0.22, "uke": 0.5, "bass": 0.5, "kick": 0.45, "brush": 0.55,
         "shaker": 0.2}
BUS_OF = {"marimba": "mallets", "glock": "mallets", "uke": "uke", "bass": "centre",
          "kick": "centre", "brush": "kit", "shaker": "kit"}
# bus -> (pan -1 left .. +1 right, room send)
BUSES = {
    "mallets": (0.2, 0.32),
    "uke": (-0.3, 0.25),
    "centre": (0.0, 0.0),
    "kit": (0.15, 0.12),
}
# The room runs at half rate (its input is low-passed well below that Nyquist), so these
# delays are in half-rate samples.
ROOM_COMBS = (558, 639, 711, 779)
ROOM_FEEDBACK = 0.8
ROOM_ALLPASS = {"left": (278, 171), "right": (290, 182)}
ROOM_WET = 0.22


def hz(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def at(bar, eighth):
    """Sample position of a (swung) eighth; eighths past 7 run into the following bars."""
    bar, eighth = bar + eighth // 8, eighth % 8
    off = int(round(SWING * BEAT)) if eighth % 2 else 0
    return bar * BAR + (eighth // 2) * BEAT + off


# --- instruments ----------------------------------------------------------------------------

class Instruments:
    """Renders each distinct note once and hands the same samples out again: the loop plays a
    few dozen distinct notes hundreds of times."""

    def __init__(self, rng):
        self.rng = rng
        self.cache = {}

    def _cached(self, key, make):
        if key not in self.cache:
            self.cache[key] = make()
        return self.cache[key]

    def marimba(self, midi):
        def make():
            f = hz(midi)
            tau = 0.5 * math.sqrt(523.25 / f)
            n = samples(min(1.4, 5.0 * tau))
            note = partials(f, n, [(1.0, 1.0, tau), (3.99, 0.4, 0.09), (9.9, 0.12, 0.02)], 0.001)
            knock = mul(biquad(noise(self.rng, samples(0.004)), "bp", 3000, 0.7), expdecay(samples(0.004), 0.001))
            mix_into(note, knock, g=0.12)
            return fade_out(note, 0.05)
        return self._cached(("marimba", midi), make)

    def glock(self, midi):
        def make():
            f = hz(midi + 12)
            overtones = [(1.0, 1.0, 0.35), (2.76, 0.3, 0.08), (5.4, 0.1, 0.03)]
            return fade_out(partials(f, samples(1.0), overtones, 0.001), 0.05)
        return self._cached(("glock", midi), make)

    def _uke_full(self, midi):
        def make():
            f = hz(midi)
            overtones = []
            for h in range(1, 13):
                amp = abs(math.sin(math.pi * h * 0.15)) / h
                if amp > 1e-6:
                    overtones.append((h, amp, 0.9 / (1.0 + 0.25 * (h - 1) ** 1.2)))
            note = partials(f, BEAT + samples(0.03), overtones, 0.0015)
            mix_into(note, mul(biquad(noise(self.rng, samples(0.006)), "bp", 3000, 0.8),
                               expdecay(samples(0.006), 0.0015)), g=0.15)
            return note
        return self._cached(("uke", midi), make)

    def uke(self, midi, length):
        """A string plucked and stopped `length` samples later by the next strum."""
        def make():
            note = self._uke_full(midi)[:length + samples(0.02)]
            return fade_out(note, 0.02)
        return self._cached(("uke", midi, length), make)

    def _bass_full(self, midi):
        def make():
            overtones = [(1.0, 1.0, 0.8), (2.0, 0.35, 0.8), (3.0, 0.15, 0.8), (4.0, 0.05, 0.8)]
            return partials(hz(midi), 3 * BEAT // 2 + samples(0.04), overtones, 0.006)
        return self._cached(("bass", midi), make)

    def bass(self, midi, length):
        """A round bass note held `length` samples, with a short release after."""
        def make():
            return fade_out(self._bass_full(midi)[:length + samples(0.04)], 0.04)
        return self._cached(("bass", midi, length), make)

    def kick(self):
        def make():
            n = samples(0.3)
            body = mul(sine(curve([(0.0, 120), (0.06, 48)], n, "exp")), expdecay(n, 0.09))
            return fade_out(fade_in(body, 0.002), 0.03)
        return self._cached("kick", make)

    def brush(self):
        def make():
            n = samples(0.25)
            swish = mul(biquad(noise(self.rng, n), "bp", 2500, 0.6),
                        curve([(0.0, 0.0), (0.004, 1.0), (0.25, 0.0)], n, "lin"))
            swish = mul(swish, expdecay(n, 0.07))
            mix_into(swish, damped(190, 0.03, n), g=0.25)
            return fade_out(fade_in(swish, 0.002), 0.02)
        return self._cached("brush", make)

    def shaker(self, variant):
        def make():
            n = samples(0.07)
            hiss = biquad(biquad(noise(self.rng, n), "hp", 5000, 0.7), "hp", 5000, 0.7)
            return mul(hiss, curve([(0.0, 0.0), (0.012, 1.0), (0.07, 0.0)], n, "cos"))
        return self._cached(("shaker", variant), make)


# --- arrangement ----------------------------------------------------------------------------

def arrange(rng):
    """Every note placed on its bus: {bus: samples over one loop plus its tail}."""
    inst = Instruments(random.Random(rng.random()))
    buses = {name: zeros(LOOP + TAIL) for name in BUSES}

    def play(instrument, note, pos, vel=1.0):
        mix_into(buses[BUS_OF[instrument]], note, pos, vel * LEVEL[instrument])

    def late():
        return samples(rng.uniform(0.0, 0.004))

    for bar in range(BARS):
        for eighth, midi in MELODY[bar]:
            vel = (1.0 if eighth % 2 == 0 else 0.82) * rng.uniform(0.92, 1.0)
            pos = at(bar, eighth) + late()
            play("marimba", inst.marimba(midi), pos, vel)
            if bar >= GLOCK_FROM_BAR:
                play("glock", inst.glock(midi), pos, vel)

        _, shape, bassline = HARMONY[bar]
        for k, (eighth, down, vel) in enumerate(STRUMS):
            nxt = STRUMS[k + 1][0] if k + 1 < len(STRUMS) else 8
            length = at(bar, nxt) - at(bar, eighth)
            strings = shape if down else shape[::-1][:3]
            gap = samples(0.009 if down else 0.007)
            start = at(bar, eighth) + late()
            for i, midi in enumerate(strings):
                v = vel * rng.uniform(0.88, 1.0) * (1.0 - 0.06 * i if not down else 1.0)
                play("uke", inst.uke(midi, length), start + i * gap, v)

        for eighth, midi, span in bassline:
            length = at(bar, eighth + span) - at(bar, eighth) - samples(0.05)
            play("bass", inst.bass(midi, length), at(bar, eighth))

        for eighth in (0, 4):
            play("kick", inst.kick(), at(bar, eighth), 1.0 if eighth == 0 else 0.8)
        for eighth in (2, 6):
            play("brush", inst.brush(), at(bar, eighth) + late(), rng.uniform(0.85, 1.0))
        for eighth in range(8):
            accent = 1.0 if eighth % 2 else 0.6
            play("shaker", inst.shaker(eighth % 2), at(bar, eighth) + late(), accent * rng.uniform(0.8, 1.0))
    return buses


def _pan(p):
    a = (p + 1.0) * math.pi / 4.0
    return math.cos(a), math.sin(a)


def room(send):
    """Left and right reverberation of the send. It runs at half rate: the send is averaged
    down (1/4, 1/2, 1/4 then every other sample) and softened by a low-pass, goes through four
    parallel combs and a different pair of all-passes per side for width, and comes back to
    full rate by linear interpolation."""
    mid, odd = send[0::2], send[1::2]
    # lowpass1 assumes the full rate, so half the corner gives 3.5 kHz here.
    half = lowpass1([0.5 * a + 0.25 * (b + c) for a, b, c in zip(mid, odd, [0.0] + odd[:-1])], 1750.0)
    wet = weighted_sum([comb(half, d, ROOM_FEEDBACK) for d in ROOM_COMBS], [0.25] * len(ROOM_COMBS))
    sides = []
    for side in ("left", "right"):
        s = wet
        for d in ROOM_ALLPASS[side]:
            s = allpass(s, d, 0.5)
        full = [0.0] * len(send)
        full[0::2] = s + [0.0] * (len(full[0::2]) - len(s))
        between = [0.5 * (a + b) for a, b in zip(s, s[1:] + [0.0])]
        full[1::2] = between[:len(full[1::2])]
        sides.append(array("d", full))
    return sides


def bgm(rng):
    """The loop as (left, right), not yet levelled."""
    buses = arrange(rng)
    for name in buses:
        buses[name] = array("d", buses[name])
    names = list(BUSES)
    wet_names = [b for b in names if BUSES[b][1]]
    wet_l, wet_r = room(weighted_sum([buses[b] for b in wet_names], [BUSES[b][1] for b in wet_names]))
    signals = [buses[b] for b in names]
    left = weighted_sum(signals + [wet_l], [_pan(BUSES[b][0])[0] for b in names] + [ROOM_WET])
    left = fold(left, LOOP)
    right = weighted_sum(signals + [wet_r], [_pan(BUSES[b][0])[1] for b in names] + [ROOM_WET])
    return left, fold(right, LOOP)
