#!/usr/bin/env python3
"""A game played in the real window and recorded plays again headless to the same state.

Starts `pawmporium --record FILE --hash` on a virtual X display (xvfb-run), clicks into the window
with xdotool at set times, ends the run with an interrupt (which quits it the usual way), then
plays the recording with `--replay FILE --hash`: both runs must print the same hash.

    record_replay_test.py BINARY [--seconds S]
    record_replay_test.py BINARY --tutorial-minute --write FILE

--seconds S        how long the recorded run plays (default 4)
--tutorial-minute  plays a fresh game's first minute instead, clicking the tutorial's first
                   highlights where they appear, and with --write keeps the recording as FILE
                   (how tests/fixtures/replay/first-minute.jsonl was made)

Exits 77 (a skip for CTest) when xvfb-run or xdotool is not installed.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from xvfb_window import fail, rerun_inside_xvfb

CLOCK = "1700000000"
TIMEOUT = 60.0
# The first highlights of a fresh game (seed 1, the clock above) and when, in seconds after the
# window shows, they are clicked: each a little after it appears, as a player would.
TUTORIAL_CLICKS = [(20.0, (63, 480)), (22.0, (253, 448)), (25.0, (63, 460)), (36.0, (63, 480)),
                   (38.0, (285, 473)), (58.0, (82, 874))]
SHORT_CLICKS = [(1.0, (270, 480)), (2.0, (63, 480)), (2.5, (82, 874))]


def printed_hash(stdout):
    for line in stdout.splitlines():
        if line.startswith("{") and '"hash"' in line:
            return json.loads(line)["hash"]
    fail("no hash printed: " + stdout)


def record(binary, folder, clicks, seconds):
    data_dir = os.path.join(folder, "data")
    os.mkdir(data_dir)
    recording = os.path.join(folder, "recording.jsonl")
    env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
    # The X11 libraries keep allocations of their own until exit (see window_click_test.py).
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
    game = subprocess.Popen([binary, "--data-dir", data_dir, "--seed", "1", "--clock", CLOCK, "--region", "US",
                             "--record", recording, "--hash"], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            env=env, text=True)
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pawmporium$"],
                               capture_output=True, text=True, timeout=TIMEOUT)
        ids = found.stdout.split()
        if not ids:
            fail("no window named Pawmporium: " + found.stderr.strip())
        shown = time.monotonic()
        for at, (x, y) in clicks:
            time.sleep(max(0.0, shown + at - time.monotonic()))
            subprocess.run(["xdotool", "mousemove", "--window", ids[0], "--sync", str(x), str(y), "click", "1"],
                           check=True, timeout=TIMEOUT)
        time.sleep(max(0.0, shown + seconds - time.monotonic()))
        game.send_signal(2)
        out, err = game.communicate(timeout=TIMEOUT)
    finally:
        if game.poll() is None:
            game.kill()
    if game.returncode != 0:
        fail("the recorded run exited with %d:\n%s" % (game.returncode, err))
    return recording, printed_hash(out)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=4.0)
    parser.add_argument("--tutorial-minute", action="store_true")
    parser.add_argument("--write")
    args = parser.parse_args()
    outside = rerun_inside_xvfb(__file__)
    if outside is not None:
        return outside

    folder = tempfile.mkdtemp(prefix="paw-record-test-")
    try:
        clicks, seconds = (TUTORIAL_CLICKS, 62.0) if args.tutorial_minute else (SHORT_CLICKS, args.seconds)
        recording, recorded = record(args.binary, folder, clicks, seconds)
        with open(recording) as f:
            lines = f.read().splitlines()
        presses = sum(line.count('"pointer":"down"') for line in lines)
        if presses < len(clicks):
            fail("%d presses recorded of %d clicks" % (presses, len(clicks)))
        replayed = subprocess.run([args.binary, "--replay", recording, "--hash"], capture_output=True, text=True,
                                  timeout=TIMEOUT * 4, env=dict(os.environ, SDL_AUDIODRIVER="dummy"))
        if replayed.returncode != 0:
            fail("the replay exited with %d:\n%s" % (replayed.returncode, replayed.stderr))
        if printed_hash(replayed.stdout) != recorded:
            fail("the window ended in %s, its replay in %s" % (recorded, printed_hash(replayed.stdout)))
        if args.write:
            shutil.copyfile(recording, args.write)
        print("ok: %d frames and %d presses replayed to %s" % (len(lines) - 2, presses, recorded))
        return 0
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
