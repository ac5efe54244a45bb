#!/usr/bin/env python3
"""Synthesises every sound the game plays and writes them as 16-bit PCM WAV files at 44100 Hz
(effects mono, music stereo) under DIR/Sounds/, where the game finds "Sounds/Name".

    sfxgen.py --out DIR [--only NAME]
    sfxgen.py --list
    sfxgen.py --inspect NAME

--only writes one sound, --list prints the file names, --inspect prints a sound's level,
pitch and zero-crossing rate every 50 ms. Output is deterministic: each sound draws from its
own fixed-seed generator, so the same bytes come out on every run, alone or with the rest.

How each sound is built (sfxlib/effects.py and sfxlib/music.py):

BGMBrackmoor   8 bars of F major at 108 BPM (17.8 s) with a swung shuffle: marimba melody
               (glockenspiel doubling in bars 5-8), a strummed ukulele (additive plucked
               strings, D . D U . U D U), a round walking bass, soft kick/brush/shaker and a
               small stereo comb/all-pass room. Rendered with its tail, then the tail is folded
               onto the start, so it loops without a seam. Levelled to -18 dBFS RMS.
Meow1, Meow2, _Meow_3
               A harmonic source gliding in pitch ("mi-aow": up, held, down) with vibrato and
               wander; each harmonic weighted by three moving formants (m -> i -> a -> o -> u
               mouth shapes), plus breathy band-passed noise. Meow1 is the everyday call,
               Meow2 a short high kitten mew, _Meow_3 a long chirped "mrrr-aow?" whose
               rolling start is a 26 Hz amplitude trill and whose end lifts like a question.
Tap1, Tap2     Tap1: a sine dropping 1.5 kHz to 640 Hz in 25 ms over a 190 Hz thud. Tap2: a
               wooden tock of two inharmonic partials. Each with a band-passed noise tick.
FinishItem1    "di-ding": a soft C6 grace note then G6, bell partials (1, 2, 3, 5.4) doubled
               3 Hz sharp for shimmer.
UnlockStash1   A lid thump (sine falling 140 to 55 Hz, puff of low noise), a C6-E6-G6-C7 bell
               arpeggio 65 ms apart and a scatter of tiny 3-7 kHz sparkles.
_Button_Open, _Button_Close
               A blip gliding 500 up to 900 Hz / 900 down to 480 Hz, sine with a soft third
               harmonic.
Button_Loop    0.5 s loop: tick-tock at 2.3/1.75 kHz four times over a pulsing band-passed
               noise whirr and a faint 110 Hz hum, all periodic in the loop.
_Give_item1    A whoosh (noise through a band-pass sweeping up to 2.6 kHz, swelling in) ending
               on a pop.
_Popup         A bubbly bloop: a sine sweeping up from 260 Hz, then two smaller, higher bubbles.
_Take_Order    Four band-passed noise pencil strokes, then a two-note mallet "got it", G5-C6.
_Tip1          Five coins: inharmonic five-partial rings on 2.3-3.1 kHz bases with metallic
               ticks.

Every one-shot has its DC removed (20 Hz high-pass), a 2 ms fade in and 6 ms fade out (the
first and last samples are exactly zero), and is levelled to the same gated loudness (RMS of
the 20 ms windows within 20 dB of the loudest); the held-button loop sits 3 dB below. No
sample goes above -1.5 dBFS."""

import argparse
import math
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from sfxlib import analysis, effects, music  # noqa: E402
from sfxlib.dsp import SR, db, fade_in, fade_out, highpass1, loudness_db, normalise, rms, write_wav  # noqa: E402

EFFECT_DB = -16.0          # gated loudness of every one-shot
LOOP_DB = EFFECT_DB - 3.0  # the held-button loop, heard under other sounds
MUSIC_DB = -18.0           # plain RMS of the music
PEAK_DB = -1.5

# name -> (builder, kind, seed). kind: "oneshot", "loop" (mono, seamless) or "music".
SOUNDS = {
    "BGMBrackmoor": (music.bgm, "music", 1001),
    "Meow1": (effects.meow1, "oneshot", 2001),
    "Meow2": (effects.meow2, "oneshot", 2002),
    "_Meow_3": (effects.meow3, "oneshot", 2003),
    "Tap1": (effects.tap1, "oneshot", 3001),
    "Tap2": (effects.tap2, "oneshot", 3002),
    "FinishItem1": (effects.finish_item, "oneshot", 4001),
    "UnlockStash1": (effects.unlock_stash, "oneshot", 4002),
    "_Button_Close": (effects.button_close, "oneshot", 5001),
    "_Button_Open": (effects.button_open, "oneshot", 5002),
    "Button_Loop": (effects.button_loop, "loop", 5003),
    "_Give_item1": (effects.give_item, "oneshot", 6001),
    "_Popup": (effects.popup, "oneshot", 6002),
    "_Take_Order": (effects.take_order, "oneshot", 6003),
    "_Tip1": (effects.tip, "oneshot", 6004),
}


def relpath(name):
    return f"Sounds/{name}.wav"


def _mean_free(x):
    m = sum(x) / len(x)
    return [v - m for v in x]


def _music_level(channels):
    power = sum(rms(c) ** 2 for c in channels) / len(channels)
    return 10.0 * math.log10(power)


def render(name):
    """The finished channels of one sound."""
    build, kind, seed = SOUNDS[name]
    raw = build(random.Random(seed))
    if kind == "music":
        channels, _ = normalise([_mean_free(c) for c in raw], MUSIC_DB, _music_level, PEAK_DB)
    elif kind == "loop":
        channels, _ = normalise([_mean_free(raw)], LOOP_DB, lambda c: loudness_db(c[0]), PEAK_DB)
    else:
        x = highpass1(raw, 20.0)
        fade_out(fade_in(x, 0.002), 0.006)
        channels, _ = normalise([x], EFFECT_DB, lambda c: loudness_db(c[0]), PEAK_DB)
    return channels


def pick(name):
    """A sound named plainly, as a resource path or as a file name."""
    base = os.path.splitext(name.replace("\\", "/").split("/")[-1])[0]
    if base not in SOUNDS:
        raise SystemExit(f"unknown sound {name!r}; --list shows them")
    return base


def main(argv=None):
    parser = argparse.ArgumentParser(description="Synthesises the game's sound effects and music.")
    parser.add_argument("--out", help="folder to write Sounds/*.wav under")
    parser.add_argument("--only", metavar="NAME", help="write just this sound")
    parser.add_argument("--list", action="store_true", help="print the file names and exit")
    parser.add_argument("--inspect", metavar="NAME", help="print a sound's level and pitch over time")
    args = parser.parse_args(argv)

    if args.list:
        for name in SOUNDS:
            print(relpath(name))
        return 0
    if args.inspect:
        name = pick(args.inspect)
        channels = render(name)
        print(f"{name}: {len(channels[0]) / SR:.3f} s, {len(channels)} channel(s), "
              f"loudness {loudness_db(channels[0]):.1f} dB, peak {db(max(map(abs, channels[0]))):.1f} dBFS")
        print("\n".join(analysis.report(channels[0])))
        return 0
    if not args.out:
        parser.error("--out DIR is required")

    names = [pick(args.only)] if args.only else list(SOUNDS)
    started = time.perf_counter()
    seconds = size = 0
    for name in names:
        channels = render(name)
        path = os.path.join(args.out, *relpath(name).split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_wav(path, channels)
        seconds += len(channels[0]) / SR
        size += os.path.getsize(path)
    took = time.perf_counter() - started
    print(f"sfxgen: {len(names)} files, {seconds:.1f} s of audio, {size / 1024:.0f} KB, {took:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
