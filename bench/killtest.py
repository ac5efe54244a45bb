#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments while the bot plays headless as fast as it can,
and checks after every kill that the data folder loads a save no older than the last write that
was seen completed.

    killtest.py BINARY [--kills N] [--parallel P] [--seed S]

Each of P players keeps one data folder over its share of the kills, so every run starts from
what the last kill left. While a run plays, data.json is read every few milliseconds: a file that
is there is a completed write (the rename that publishes it is atomic), and its "SaveCount" is the
newest write seen. After the kill the folder is copied and the game boots on it (`--headless
--seconds 0`); its log says which file it read (data.json unless it says "restored from ..."),
and that file's number must be at least the newest seen. A fresh game after a write was seen,
or a file that does not read, is a failure. Prints `loadable/total`; exits 1 on any failure.

Headless, the wall clock is simulated and runs with the game, far ahead of the real one; so each
run, and each check after it, is given a `--clock` later than any a run before it could reach.
"""
import argparse
import json
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time


def save_count(path):
    try:
        with open(path, "rb") as f:
            return json.loads(f.read()).get("SaveCount", 0)
    except (OSError, ValueError):
        return None


def newest_seen(data_dir, process, seen):
    """Reads data.json until the process ends; the largest number seen goes into seen[0]."""
    path = os.path.join(data_dir, "data.json")
    while process.poll() is None:
        count = save_count(path)
        if count is not None and count > seen[0]:
            seen[0] = count
        time.sleep(0.003)


# A run of at most a few seconds at the game's fastest stays well inside one step.
CLOCK_START = 2000000000
CLOCK_STEP = 1000000


def check(binary, data_dir, newest, clock):
    """Boots on a copy of the folder; None when it loads a save at least `newest`, else why not."""
    with tempfile.TemporaryDirectory(prefix="paw-kill-check-") as scratch:
        copy = os.path.join(scratch, "data")
        shutil.copytree(data_dir, copy)
        kept = os.path.join(scratch, "kept")
        shutil.copytree(data_dir, kept)  # the files as the kill left them, before the boot writes
        run = subprocess.run([binary, "--headless", "--seconds", "0", "--data-dir", copy, "--clock", str(clock)],
                             capture_output=True, text=True, timeout=120)
        log = run.stdout + run.stderr
        if run.returncode != 0:
            return "the boot ended with %d: %s" % (run.returncode, log[-400:])
        if "could not be read" in log:
            return "a file did not read: " + log[-400:]
        if "starting a fresh game" in log:
            return None if newest == 0 else "a fresh game after write %d was seen" % newest
        restored = re.search(r"restored from (\S+?)[,;\s]", log + " ")
        name = restored.group(1) if restored else "data.json"
        count = save_count(os.path.join(kept, name))
        if count is None:
            return "%s did not read" % name
        if count < newest:
            return "%s holds write %d, older than write %d seen" % (name, count, newest)
        return None


def player(binary, kills, seed, results, lock):
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory(prefix="paw-kill-") as data_dir:
        for kill in range(kills):
            clock = CLOCK_START + 2 * kill * CLOCK_STEP
            process = subprocess.Popen([binary, "--headless", "--autoplay", "--seconds", "10000000", "--data-dir",
                                        data_dir, "--seed", str(rng.randrange(1 << 30)), "--clock", str(clock)],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            seen = [0]
            watcher = threading.Thread(target=newest_seen, args=(data_dir, process, seen))
            watcher.start()
            time.sleep(rng.uniform(0.05, 2.5))
            process.send_signal(signal.SIGKILL)
            process.wait()
            watcher.join()
            problem = check(binary, data_dir, seen[0], clock + CLOCK_STEP)
            with lock:
                results.append((problem, seen[0]))
                if problem:
                    print("kill %d: %s" % (len(results), problem), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--parallel", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    results, lock = [], threading.Lock()
    shares = [args.kills // args.parallel + (1 if i < args.kills % args.parallel else 0) for i in range(args.parallel)]
    threads = [threading.Thread(target=player, args=(args.binary, n, args.seed * 1000 + i, results, lock))
               for i, n in enumerate(shares) if n > 0]
    started = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    loadable = sum(1 for problem, _ in results if problem is None)
    newest = max((n for _, n in results), default=0)
    print("kill test: %d/%d loadable (%.0f s; up to write %d of a folder seen)" %
          (loadable, len(results), time.monotonic() - started, newest))
    sys.exit(0 if loadable == len(results) == args.kills else 1)


if __name__ == "__main__":
    main()
