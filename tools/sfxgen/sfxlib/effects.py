"""The interface and shop effects: meows, taps, blips, chimes, coins and the held-button loop.

Each builder takes a random.Random seeded for that sound alone (so one sound can be made on
its own and still come out the same) and returns the raw mono signal; levels, DC removal and
edge fades are applied afterwards by the caller."""

import math

from .dsp import (SR, TWO_PI, biquad, biquad_sweep, curve, damped, expdecay, fade_in, fold,
                  mix_into, mul, noise, partials, phase_of, samples, sine, tone, zeros)


def _click(rng, seconds, centre, q=1.2, tau=0.0012):
    """A short band-limited noise tick: the contact at the start of a tap or strike."""
    n = samples(seconds)
    return mul(biquad(noise(rng, n), "bp", centre, q), expdecay(n, tau))


def _glide_tone(points, n, env_points, third=0.0, shape="cos"):
    """A sine gliding through (s, Hz) points under a (s, level) envelope; `third` adds a soft
    odd harmonic for a rounder, slightly hollow blip."""
    ph = phase_of(curve(points, n, "exp"))
    sin = math.sin
    if third:
        body = [sin(p) + third * sin(3.0 * p) for p in ph]
    else:
        body = list(map(sin, ph))
    return mul(body, curve(env_points, n, shape))


# --- meows ----------------------------------------------------------------------------------

# Formant centres (Hz) for a small cat's mouth: a shorter tract than a person's, so every
# resonance sits higher. "m" is the closed-mouth hum the call starts from.
VOWELS = {
    "m": (340, 1500, 3000),
    "i": (560, 2800, 3900),
    "e": (780, 2300, 3500),
    "a": (1150, 1850, 3300),
    "o": (780, 1300, 3000),
    "u": (540, 1050, 2800),
}
FORMANT_GAIN = (1.0, 0.6, 0.3)
FORMANT_WIDTH = (180.0, 240.0, 340.0)
CONTROL = 64  # samples between recomputed harmonic amplitudes


def _tract(f, formants):
    """Amplitude of the vocal tract's response at f Hz: three resonances over a small floor."""
    a = 0.02
    for centre, g, width in zip(formants, FORMANT_GAIN, FORMANT_WIDTH):
        x = (f - centre) / (0.5 * width)
        a += g / math.sqrt(1.0 + x * x)
    return a


def _vowel_at(path, t):
    """Formants at fraction t of the call, easing between (fraction, vowel) points."""
    if t <= path[0][0]:
        return VOWELS[path[0][1]]
    for (ta, va), (tb, vb) in zip(path, path[1:]):
        if t <= tb:
            u = 0.5 - 0.5 * math.cos(math.pi * (t - ta) / (tb - ta))
            return tuple(a + (b - a) * u for a, b in zip(VOWELS[va], VOWELS[vb]))
    return VOWELS[path[-1][1]]


def _ramp(ctrl, step, n):
    """Per-sample linear interpolation of values given every `step` samples."""
    out = []
    for a, b in zip(ctrl, ctrl[1:]):
        d = (b - a) / step
        out.extend(a + d * i for i in range(step))
    out.extend([ctrl[-1]] * (n - len(out)))
    return out[:n]


def meow(rng, seconds, pitch, vowels, level, trill=None):
    """A voiced call: a harmonic source following `pitch` (fraction, Hz) with vibrato and a
    little wander, each harmonic weighted by the vocal tract moving along `vowels`
    (fraction, vowel), under the `level` (fraction, 0..1) envelope, with breath on top.
    trill = (rate Hz, depth, until fraction) adds the rolling "mrr" of a chirped start."""
    n = samples(seconds)
    at = [(f * seconds, v) for f, v in pitch]
    f0 = curve(at, n, "exp")
    wander_pts = [(k * 0.04, rng.uniform(-0.012, 0.012)) for k in range(int(seconds / 0.04) + 2)]
    wander = curve(wander_pts, n, "cos")
    vib_depth = curve([(0.0, 0.0), (0.4 * seconds, 0.012), (seconds, 0.02)], n, "lin")
    w = TWO_PI * 5.8 / SR
    f0 = [f * (1.0 + d * math.sin(w * i) + j) for i, (f, d, j) in enumerate(zip(f0, vib_depth, wander))]
    ph = phase_of(f0, rng.uniform(0, TWO_PI))

    ctrl_idx = list(range(0, n + CONTROL, CONTROL))
    ctrl_f0 = [f0[min(i, n - 1)] for i in ctrl_idx]
    ctrl_formants = [_vowel_at(vowels, min(i, n - 1) / n) for i in ctrl_idx]
    top = max(f0)
    harmonics = range(1, int(9000 / top) + 1)
    table = [[_tract(h * f, fm) / h ** 0.9 for f, fm in zip(ctrl_f0, ctrl_formants)] for h in harmonics]
    # Level each frame to the same power, so loudness follows `level` rather than which
    # harmonic happens to sit on a formant as the pitch glides.
    frame_power = [math.fsum(row[c] ** 2 for row in table) for c in range(len(ctrl_idx))]
    out = zeros(n)
    sin = math.sin
    for h, row in zip(harmonics, table):
        amp = _ramp([a / math.sqrt(p) for a, p in zip(row, frame_power)], CONTROL, n)
        out = [o + a * sin(h * p) for o, a, p in zip(out, amp, ph)]

    env = curve([(f * seconds, v) for f, v in level], n, "cos")
    if trill:
        rate, depth, until = trill
        fade = curve([(0.0, depth), (until * seconds, depth), ((until + 0.12) * seconds, 0.0)], n)
        wt = TWO_PI * rate / SR
        env = [e * (1.0 - d * (0.5 - 0.5 * math.cos(wt * i))) for i, (e, d) in enumerate(zip(env, fade))]
    out = mul(out, env)
    breath = biquad(biquad(noise(rng, n), "bp", 3200, 0.8), "lp", 5000, 0.7)
    mix_into(out, mul(breath, env), g=0.2)
    return out


def meow1(rng):
    """The everyday "mi-aow": up a fifth, a held top, down again as the mouth closes."""
    return meow(rng, 0.55,
                pitch=[(0.0, 540), (0.22, 720), (0.42, 820), (0.68, 720), (1.0, 500)],
                vowels=[(0.0, "m"), (0.14, "i"), (0.45, "a"), (0.78, "o"), (1.0, "u")],
                level=[(0.0, 0.0), (0.07, 0.55), (0.3, 1.0), (0.7, 0.85), (1.0, 0.0)])


def meow2(rng):
    """A short, high kitten "mew": quick rise, bright vowel, little fall."""
    return meow(rng, 0.36,
                pitch=[(0.0, 760), (0.25, 1000), (0.6, 930), (1.0, 680)],
                vowels=[(0.0, "i"), (0.35, "e"), (0.75, "o"), (1.0, "u")],
                level=[(0.0, 0.0), (0.1, 0.8), (0.35, 1.0), (0.7, 0.7), (1.0, 0.0)])


def meow3(rng):
    """A long chirped "mrrr-aow?": low rolling start, wide open middle, questioning lift at
    the end."""
    return meow(rng, 0.66,
                pitch=[(0.0, 440), (0.22, 520), (0.48, 780), (0.78, 620), (1.0, 700)],
                vowels=[(0.0, "m"), (0.25, "m"), (0.5, "a"), (0.82, "o"), (1.0, "u")],
                level=[(0.0, 0.0), (0.06, 0.5), (0.25, 0.7), (0.5, 1.0), (0.85, 0.8), (1.0, 0.0)],
                trill=(26.0, 0.7, 0.3))


# --- taps, blips and pops -------------------------------------------------------------------

def tap1(rng):
    """A soft pop: a sine dropping from 1.5 kHz to 640 Hz in 25 ms, a low thud under it and
    a faint contact tick."""
    n = samples(0.09)
    body = mul(sine(curve([(0.0, 1500), (0.025, 640)], n, "exp")), expdecay(n, 0.016))
    mix_into(body, damped(190, 0.012, n), g=0.4)
    mix_into(body, _click(rng, 0.004, 3200), g=0.35)
    return fade_in(body, 0.0015)


def tap2(rng):
    """A wooden tock: two inharmonic partials with a slight downward bend and a bright tick."""
    n = samples(0.1)
    f = curve([(0.0, 1050), (0.02, 900)], n, "exp")
    ph = phase_of(f)
    sin = math.sin
    body = [sin(p) * a + 0.35 * sin(2.6 * p) * b
            for p, a, b in zip(ph, expdecay(n, 0.02), expdecay(n, 0.007))]
    mix_into(body, _click(rng, 0.003, 5000, q=1.5), g=0.3)
    return fade_in(body, 0.0015)


def button_open(rng):
    """A rising blip, 500 to 900 Hz."""
    n = samples(0.13)
    return _glide_tone([(0.0, 500), (0.08, 900)], n,
                       [(0.0, 0.0), (0.004, 1.0), (0.06, 0.85), (0.13, 0.0)], third=0.18)


def button_close(rng):
    """The mirror of the open blip: 900 down to 480 Hz, a touch shorter."""
    n = samples(0.12)
    return _glide_tone([(0.0, 900), (0.075, 480)], n,
                       [(0.0, 0.0), (0.004, 1.0), (0.055, 0.85), (0.12, 0.0)], third=0.18)


def popup(rng):
    """A bubbly bloop: a sine sweeping up from 260 Hz, then two smaller, higher bubbles."""
    n = samples(0.27)
    out = zeros(n)
    for start, lo, hi, rise, amp, tau in ((0.0, 260, 950, 0.08, 1.0, 0.05),
                                          (0.085, 420, 1300, 0.05, 0.55, 0.035),
                                          (0.15, 600, 1700, 0.04, 0.3, 0.03)):
        m = samples(0.12)
        b = mul(sine(curve([(0.0, lo), (rise, hi)], m, "exp")), expdecay(m, tau))
        mix_into(out, fade_in(b, 0.004), samples(start), amp)
    return out


def give_item(rng):
    """A whoosh (noise through a band-pass sweeping 450 Hz to 2.6 kHz, swelling in) ending on
    a pop as the item lands."""
    n = samples(0.32)
    wn = samples(0.22)
    centre = curve([(0.0, 450), (0.2, 2600)], wn, "exp")
    whoosh = biquad_sweep(noise(rng, wn), "bp", centre, 1.4)
    whoosh = mul(whoosh, curve([(0.0, 0.0), (0.16, 1.0), (0.21, 0.25), (0.22, 0.0)], wn, "cos"))
    out = zeros(n)
    mix_into(out, whoosh, g=1.4)
    m = samples(0.12)
    pop = mul(sine(curve([(0.0, 1100), (0.025, 380)], m, "exp")), expdecay(m, 0.03))
    mix_into(out, fade_in(pop, 0.002), samples(0.195), 0.9)
    return out


def take_order(rng):
    """Four pencil strokes (band-passed noise wobbling between 3.2 and 4.4 kHz) and then a
    two-note "got it", G5 up to C6, on a small mallet."""
    n = samples(0.45)
    sn = samples(0.17)
    centre = curve([(0.0, 3200), (0.04, 4400), (0.08, 3300), (0.12, 4300), (0.17, 3500)], sn, "cos")
    strokes = zeros(sn)
    for at, amp in ((0.02, 0.8), (0.06, 1.0), (0.103, 0.7), (0.145, 0.9)):
        bump = curve([(0.0, 0.0), (0.017, 1.0), (0.034, 0.0)], samples(0.034), "cos")
        mix_into(strokes, bump, samples(at - 0.017), amp)
    scribble = mul(biquad_sweep(noise(rng, sn), "bp", centre, 1.6), strokes)
    out = zeros(n)
    mix_into(out, scribble, g=2.2)
    mallet = [(1.0, 1.0, 0.09), (3.9, 0.22, 0.018), (9.2, 0.05, 0.006)]
    for at, freq, amp in ((0.18, 783.99, 0.7), (0.265, 1046.5, 0.85)):
        mix_into(out, partials(freq, samples(0.18), mallet, 0.001), samples(at), amp)
    return out


# --- chimes and coins -----------------------------------------------------------------------

BELL = [(1.0, 1.0, 0.12), (2.0, 0.35, 0.07), (3.0, 0.15, 0.045), (5.4, 0.06, 0.02)]


def finish_item(rng):
    """A bright "di-ding": a soft C6 grace note then G6 with bell partials, each doubled 3 Hz
    sharp so the tail shimmers."""
    n = samples(0.5)
    out = zeros(n)
    for at, freq, amp, tau_scale in ((0.0, 1046.5, 0.45, 0.6), (0.07, 1568.0, 1.0, 1.0)):
        overtones = [(r, a, t * tau_scale) for r, a, t in BELL]
        m = n - samples(at)
        note = partials(freq, m, overtones, 0.001)
        mix_into(note, partials(freq + 3.0, m, overtones, 0.001), g=0.5)
        mix_into(out, note, samples(at), amp)
    return out


def unlock_stash(rng):
    """A lid thump (a sine falling 140 to 55 Hz with a puff of low noise), then a C major
    arpeggio up to C7 on bells, with a scatter of tiny high sparkles."""
    n = samples(0.85)
    out = zeros(n)
    tn = samples(0.25)
    thump = mul(sine(curve([(0.0, 140), (0.08, 55)], tn, "exp")), expdecay(tn, 0.07))
    puff = mul(biquad(noise(rng, tn), "lp", 700, 0.7), expdecay(tn, 0.03))
    mix_into(out, fade_in(thump, 0.002), g=1.0)
    mix_into(out, fade_in(puff, 0.003), g=0.5)
    notes = (1046.5, 1318.5, 1568.0, 2093.0)
    for k, freq in enumerate(notes):
        at = 0.06 + 0.065 * k
        tau_scale = 1.0 if k < len(notes) - 1 else 1.35
        overtones = [(r, a, t * tau_scale) for r, a, t in BELL]
        mix_into(out, partials(freq, n - samples(at), overtones, 0.001), samples(at), 0.45 + 0.08 * k)
    for _ in range(12):
        at = rng.uniform(0.16, 0.6)
        m = samples(0.08)
        ping = damped(rng.uniform(3000, 7000), rng.uniform(0.012, 0.03), m, rng.uniform(0.06, 0.14))
        mix_into(out, fade_in(ping, 0.001), samples(at))
    return out


COIN = [(1.0, 1.0, 0.11), (1.47, 0.7, 0.08), (2.09, 0.5, 0.06), (2.56, 0.35, 0.045),
        (3.14, 0.25, 0.035)]


def tip(rng):
    """Five coins landing on each other: each an inharmonic ring of five partials on a 2.3 to
    3.1 kHz base, slightly detuned coin to coin, with a metallic contact tick."""
    n = samples(0.52)
    out = zeros(n)
    for k, at in enumerate((0.0, 0.055, 0.1, 0.165, 0.235)):
        at += rng.uniform(0.0, 0.008)
        m = n - samples(at)
        base = rng.uniform(2300, 3100)
        overtones = [(r * (1.0 + rng.uniform(-0.015, 0.015)), a, t) for r, a, t in COIN]
        coin = partials(base, m, overtones, 0.0005)
        mix_into(coin, _click(rng, 0.003, 6500, q=1.0), g=0.5)
        mix_into(out, coin, samples(at), 1.0 - 0.1 * k)
    return out


# --- held-button loop -----------------------------------------------------------------------

LOOP_SECONDS = 0.5


def button_loop(rng):
    """Half a second that repeats: four ticks (tick-tock at 2.3/1.75 kHz) over a soft whirr of
    band-passed noise pulsing 16 times a second and a faint 110 Hz hum. Every layer is periodic
    in the loop (whole cycles; noise filtered and tails folded over the seam), so the end
    runs straight into the start."""
    period, tail = samples(LOOP_SECONDS), samples(0.1)
    ticks = zeros(period + tail)
    for k in range(4):
        m = samples(0.04)
        tick = damped(2300 if k % 2 == 0 else 1750, 0.005, m)
        mix_into(tick, _click(rng, 0.002, 4500), g=0.15)
        mix_into(ticks, fade_in(tick, 0.0005), k * period // 4, 0.3)
    whirr = fold(biquad(noise(rng, period) + zeros(tail), "bp", 700, 0.8), period)
    w = TWO_PI * 16.0 / SR
    pulse = (0.55 + 0.45 * math.cos(w * i) for i in range(period))
    hum = tone(110.0, period)
    return [t + 0.55 * v * p + 0.06 * h for t, v, p, h in zip(fold(ticks, period), whirr, pulse, hum)]
