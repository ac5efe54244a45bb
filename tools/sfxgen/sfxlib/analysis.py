"""Measurements for checking sounds by numbers: level and pitch over time."""

import math
import operator

from .dsp import SR, db, samples


def pitch_at(x, centre, window=0.03, lo=150.0, hi=2000.0):
    """Fundamental (Hz) of x around sample `centre` by normalised autocorrelation, or 0 when
    nothing periodic is found. The shortest lag scoring within 10% of the best wins, which
    keeps strong upper harmonics from being read as the fundamental's octave below."""
    w = samples(window)
    a = max(0, min(len(x) - w, centre - w // 2))
    seg = x[a:a + w]
    half = seg[:w // 2]
    energy = math.fsum(v * v for v in half)
    if energy <= 1e-12:
        return 0.0
    best, scores = 0.0, []
    for lag in range(int(SR / hi), int(SR / lo) + 1):
        other = seg[lag:lag + len(half)]
        if len(other) < len(half):
            break
        num = sum(map(operator.mul, half, other))
        den = math.sqrt(energy * math.fsum(v * v for v in other)) or 1.0
        scores.append((lag, num / den))
        best = max(best, num / den)
    if best < 0.5:
        return 0.0
    for i, (lag, s) in enumerate(scores):
        if s >= 0.9 * best and (i + 1 == len(scores) or s >= scores[i + 1][1]):
            return SR / lag
    return 0.0


def zero_cross_hz(x, a, b):
    """Crossings of zero between samples a and b, as a frequency."""
    seg = x[a:b]
    n = sum(1 for p, q in zip(seg, seg[1:]) if (p < 0.0) != (q < 0.0))
    return n * SR / (2.0 * max(1, len(seg) - 1))


def report(x, step=0.05):
    """Lines of time, RMS (dBFS), autocorrelation pitch and zero-crossing rate per step."""
    lines = [" t(ms)   rms dB   pitch Hz   zcr Hz"]
    w = samples(step)
    for a in range(0, len(x), w):
        seg = x[a:a + w]
        r = math.sqrt(math.fsum(v * v for v in seg) / len(seg))
        f = pitch_at(x, a + len(seg) // 2)
        lines.append(f"{1000 * a / SR:6.0f}  {db(r):7.1f}  {f:9.0f}  {zero_cross_hz(x, a, a + len(seg)):7.0f}")
    return lines
