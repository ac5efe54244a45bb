"""Signal building blocks: contours, oscillators, envelopes, filters, mixing, loudness and WAV
output. Signals are plain lists (or array('d')) of floats in -1..1 at SR samples a second.

Speed comes from keeping the per-sample work inside C: map/accumulate/zip over whole
signals, and filters whose feedback delay is at least a block long run one block at a time."""

import cmath
import math
import operator
import sys
import wave
from array import array
from itertools import accumulate, repeat

SR = 44100
TWO_PI = 2.0 * math.pi
_add = operator.add
_mul = operator.mul
_sin = math.sin
_imag = operator.attrgetter("imag")


def samples(seconds):
    return int(round(seconds * SR))


def zeros(n):
    return [0.0] * n


# --- contours -------------------------------------------------------------------------------

def curve(points, n, shape="lin"):
    """n values through (seconds, value) points, held before the first and after the last.
    shape "lin" is straight, "exp" geometric (for frequencies), "cos" eases in and out."""
    out = []
    t0, v0 = points[0]
    out.extend(repeat(float(v0), min(n, samples(t0))))
    for (ta, va), (tb, vb) in zip(points, points[1:]):
        a, b = samples(ta), min(samples(tb), n)
        m = samples(tb) - a
        if b <= a or m <= 0:
            continue
        k = range(b - a)
        if shape == "exp":
            r = (vb / va) ** (1.0 / m)
            out.extend(va * r ** i for i in k)
        elif shape == "cos":
            d, w = vb - va, math.pi / m
            out.extend(va + d * (0.5 - 0.5 * math.cos(w * i)) for i in k)
        else:
            d = (vb - va) / m
            out.extend(va + d * i for i in k)
    out.extend(repeat(float(points[-1][1]), n - len(out)))
    return out[:n]


# --- oscillators and envelopes --------------------------------------------------------------

def phase_of(freqs, phase0=0.0):
    """Running phase (radians) of an oscillator following freqs (Hz per sample)."""
    k = TWO_PI / SR
    ph = list(accumulate((f * k for f in freqs), initial=phase0))
    ph.pop()
    return ph


def sine(freqs, phase0=0.0):
    return list(map(_sin, phase_of(freqs, phase0)))


def tone(freq, n, phase0=0.0):
    w = TWO_PI * freq / SR
    return [_sin(phase0 + w * i) for i in range(n)]


def expdecay(n, tau, start=1.0):
    """start * exp(-t / tau) over n samples."""
    if n <= 0:
        return []
    r = math.exp(-1.0 / (tau * SR))
    return list(accumulate(repeat(r, n - 1), _mul, initial=start))


def ringing(freq, tau, n, amp=1.0, phase0=0.0):
    """A sine at freq decaying with time constant tau, cut where it is 70 dB down (so at most
    n samples, maybe fewer). Runs as a complex phasor times one fixed step per sample."""
    live = max(1, min(n, int(8.1 * tau * SR) + 1))
    step = cmath.rect(math.exp(-1.0 / (tau * SR)), TWO_PI * freq / SR)
    return list(map(_imag, accumulate(repeat(step, live - 1), _mul, initial=cmath.rect(amp, phase0))))


def damped(freq, tau, n, amp=1.0, phase0=0.0):
    """One partial of a struck or plucked body: ringing() padded with silence to n samples."""
    out = ringing(freq, tau, n, amp, phase0)
    out.extend(repeat(0.0, n - len(out)))
    return out


def partials(freq, n, overtones, attack_s=0.0):
    """Sum of damped partials, overtones = [(ratio, amplitude, tau)]; ratios above the audible
    band are left out. A short attack softens the strike."""
    out = zeros(n)
    for ratio, amp, tau in overtones:
        if freq * ratio < 0.45 * SR:
            mix_into(out, ringing(freq * ratio, tau, n, amp))
    if attack_s:
        fade_in(out, attack_s)
    return out


def noise(rng, n):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(n)]


# --- arithmetic on signals ------------------------------------------------------------------

def mul(a, b):
    return list(map(_mul, a, b))


def add(a, b):
    return list(map(_add, a, b))


def gain(a, g):
    return [g * v for v in a]


def weighted_sum(signals, gains):
    """sum(g * signal) over equal-length signals, two signals a pass."""
    todo = list(zip(signals, gains))
    (a, ga), todo = todo[0], todo[1:]
    if todo:
        (b, gb), todo = todo[0], todo[1:]
        out = [ga * x + gb * y for x, y in zip(a, b)]
    else:
        out = [ga * x for x in a]
    while todo:
        if len(todo) >= 2:
            (b, gb), (c, gc), todo = todo[0], todo[1], todo[2:]
            out = [o + gb * y + gc * z for o, y, z in zip(out, b, c)]
        else:
            (b, gb), todo = todo[0], todo[1:]
            out = [o + gb * y for o, y in zip(out, b)]
    return out


def mix_into(buf, x, pos=0, g=1.0):
    """Adds g * x into the list buf starting at pos; whatever falls outside buf is dropped."""
    if pos < 0:
        x, pos = x[-pos:], 0
    end = min(len(buf), pos + len(x))
    if end <= pos:
        return buf
    if g == 1.0:
        buf[pos:end] = map(_add, buf[pos:end], x)
    else:
        buf[pos:end] = [a + g * b for a, b in zip(buf[pos:end], x)]
    return buf


def fold(x, period):
    """The periodic signal whose one period is x with everything past `period` wrapped onto
    the start: the steady state of a loop whose notes and echoes ring over the seam."""
    out = list(x[:period])
    out.extend(repeat(0.0, period - len(out)))
    for k in range(period, len(x), period):
        seg = x[k:k + period]
        out[:len(seg)] = map(_add, out[:len(seg)], seg)
    return out


def fade_in(x, seconds):
    """Raised-cosine fade in place; the first sample becomes exactly zero."""
    m = min(len(x), max(1, samples(seconds)))
    for i in range(m):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / m)
    return x


def fade_out(x, seconds):
    """Raised-cosine fade in place; the last sample becomes exactly zero."""
    m = min(len(x), max(1, samples(seconds)))
    n = len(x)
    for i in range(m):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / m)
    return x


# --- filters --------------------------------------------------------------------------------

def lowpass1(x, fc):
    a = 1.0 - math.exp(-TWO_PI * fc / SR)
    y, out = 0.0, []
    app = out.append
    for v in x:
        y += a * (v - y)
        app(y)
    return out


def highpass1(x, fc):
    a = 1.0 / (1.0 + TWO_PI * fc / SR)
    y, prev, out = 0.0, 0.0, []
    app = out.append
    for v in x:
        y = a * (y + v - prev)
        prev = v
        app(y)
    return out


def _biquad_coeffs(kind, f, q):
    w = TWO_PI * min(f, 0.45 * SR) / SR
    cw, alpha = math.cos(w), math.sin(w) / (2.0 * q)
    if kind == "lp":
        b = ((1 - cw) / 2, 1 - cw, (1 - cw) / 2)
    elif kind == "hp":
        b = ((1 + cw) / 2, -(1 + cw), (1 + cw) / 2)
    elif kind == "bp":
        b = (alpha, 0.0, -alpha)
    else:
        raise ValueError(kind)
    a0 = 1 + alpha
    return b[0] / a0, b[1] / a0, b[2] / a0, -2 * cw / a0, (1 - alpha) / a0


def biquad(x, kind, f, q=0.707):
    """Two-pole filter (lp, hp, or bp with 0 dB at the centre) at a fixed frequency."""
    return biquad_sweep(x, kind, [f], q, block=len(x) or 1)


def biquad_sweep(x, kind, freqs, q=0.707, block=32):
    """Two-pole filter whose frequency follows freqs (one value a sample; read once a block)."""
    out = []
    app = out.append
    z1 = z2 = 0.0
    for start in range(0, len(x), block):
        b0, b1, b2, a1, a2 = _biquad_coeffs(kind, freqs[min(start, len(freqs) - 1)], q)
        for v in x[start:start + block]:
            y = b0 * v + z1
            z1 = b1 * v - a1 * y + z2
            z2 = b2 * v - a2 * y
            app(y)
    return out


def comb(x, delay, g):
    """y[n] = x[n] + g y[n - delay], one delay-long block at a time."""
    out, prev = [], [0.0] * delay
    for k in range(0, len(x), delay):
        prev = [a + g * b for a, b in zip(x[k:k + delay], prev)]
        out.extend(prev)
    return out


def allpass(x, delay, g):
    """Schroeder all-pass: y[n] = -g x[n] + x[n - delay] + g y[n - delay]."""
    out, xprev, yprev = [], [0.0] * delay, [0.0] * delay
    for k in range(0, len(x), delay):
        blk = x[k:k + delay]
        yprev = [b + g * (c - a) for a, b, c in zip(blk, xprev, yprev)]
        xprev = blk
        out.extend(yprev)
    return out


# --- levels ---------------------------------------------------------------------------------

def db(v):
    return 20.0 * math.log10(max(v, 1e-12))


def peak(x):
    return max(max(x), -min(x)) if len(x) else 0.0


def rms(x):
    return math.sqrt(sum(map(_mul, x, x)) / len(x)) if len(x) else 0.0


def loudness_db(x, window=0.02, gate_db=20.0):
    """RMS (dBFS) over the 20 ms windows no more than gate_db below the loudest one, so a short
    click and a long chime with the same body come out alike."""
    w = max(1, samples(window))
    hop = max(1, w // 2)
    powers = []
    for k in range(0, max(1, len(x) - w + 1), hop):
        seg = x[k:k + w]
        powers.append(math.fsum(v * v for v in seg) / len(seg))
    top = max(powers)
    if top <= 0:
        return -240.0
    kept = [p for p in powers if p >= top * 10 ** (-gate_db / 10)]
    return 10.0 * math.log10(math.fsum(kept) / len(kept))


def normalise(channels, level_db, measure, peak_db=-1.5):
    """Scales all channels together so measure(channels) reads level_db, but never above
    peak_db at the highest sample. Returns the scaled channels and the gain used."""
    g = 10 ** ((level_db - measure(channels)) / 20.0)
    top = max(peak(c) for c in channels)
    g = min(g, 10 ** (peak_db / 20.0) / top) if top > 0 else g
    return [gain(c, g) for c in channels], g


# --- output ---------------------------------------------------------------------------------

_FLIP_SIGN = bytes(b ^ 0x80 for b in range(256))


def wav_bytes(channels):
    """Interleaved little-endian 16-bit frames of equal-length channels, each sample rounded
    to the nearest step. Samples must lie within -1..1 (levelling sees to that); anything
    further out stops the conversion with an OverflowError rather than wrapping around.

    Each sample is offset into 0..65535 so the C-level int() truncation rounds it, and the
    sign is restored by flipping the top bit of every high byte: (u ^ 0x8000) read as signed
    is u - 32768."""
    frames = array("H", bytes(2 * len(channels[0]) * len(channels)))
    for i, c in enumerate(channels):
        frames[i::len(channels)] = array("H", map(int, [v * 32767.0 + 32768.5 for v in c]))
    if sys.byteorder == "big":
        frames.byteswap()
    raw = bytearray(frames.tobytes())
    raw[1::2] = raw[1::2].translate(_FLIP_SIGN)
    return bytes(raw)


def write_wav(path, channels):
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(wav_bytes(channels))
