#!/usr/bin/env python3
"""A click in the real window opens a screen.

Starts `pawmporium --window --console` on a virtual X display (xvfb-run), reads where the button
is from the console's `ui`, moves the X pointer there with xdotool and clicks, runs frames and
checks that the screen became visible in `ui`.

    window_click_test.py BINARY BUTTON_PATH SCREEN_PATH [--probe] [--tutorial-done [--stage N]]
    window_click_test.py BINARY --tutorial

--probe          first adds the console's probe canvas (its button and panel)
--tutorial-done  starts from a save whose tutorial is over and whose consent is given
--stage N        with --tutorial-done: the save is on stage N (a fresh stage record)
--tutorial       from a fresh game, clicks the middle of the tutorial's first highlight (the
                 product label's hole) and checks that the step moved on

Exits 77 (a skip for CTest) when xvfb-run or xdotool is not installed.
"""

import argparse
import json
import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from xvfb_window import fail, rerun_inside_xvfb

CLOCK = "1700000000"
# The step after the tutorial's last one: no row of the tutorial table has it.
TUTORIAL_DONE_STEP = 1023
ANSWER_TIMEOUT = 30.0
OPEN_TIMEOUT = 5.0


class Console:
    """The game's console over pipes: one request line in, one answer line out."""

    def __init__(self, args, stderr):
        env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy")
        # The X11 and D-Bus libraries SDL loads for a real window keep allocations of their own
        # until exit, which the sanitised build reports as leaks; every other test checks the
        # game's own for leaks.
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":detect_leaks=0").lstrip(":")
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=stderr,
                                        env=env, text=True, bufsize=1)
        self.answers = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.answers.put(line)
        self.answers.put(None)

    def ask(self, request, ok=True):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        try:
            line = self.answers.get(timeout=ANSWER_TIMEOUT)
        except queue.Empty:
            fail("no answer to %s within %d s" % (json.dumps(request), ANSWER_TIMEOUT))
        if line is None:
            fail("the game ended before it answered %s" % json.dumps(request))
        answer = json.loads(line)
        if ok and not answer.get("ok"):
            fail("%s answered %s" % (json.dumps(request), line.strip()))
        return answer

    def close(self):
        if self.process.poll() is None:
            try:
                self.process.stdin.write('{"cmd":"quit"}\n')
                self.process.stdin.close()
            except BrokenPipeError:
                pass
        try:
            return self.process.wait(timeout=ANSWER_TIMEOUT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            return self.process.wait()


def write_finished_tutorial_save(binary, data_dir, stage=None):
    """The game's own fresh save, with the tutorial over and consent given (on `stage` when
    given), as data.json."""
    asked = subprocess.run([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK],
                           input='{"cmd":"save"}\n', capture_output=True, text=True, timeout=ANSWER_TIMEOUT)
    answer = json.loads(asked.stdout.splitlines()[0])
    if not answer.get("ok"):
        fail("the save could not be read: " + asked.stdout.strip())
    save = json.loads(answer["text"])
    save["TutorialStep"] = TUTORIAL_DONE_STEP
    save["SetConsent"] = 1
    if stage:
        save["StageId"] = stage
    with open(os.path.join(data_dir, "data.json"), "w") as f:
        json.dump(save, f, separators=(",", ":"))


def screen_visible(console, path):
    answer = console.ask({"cmd": "ui", "path": path}, ok=False)
    if not answer.get("ok"):
        return False
    # A screen shows when something of it shows (its root may draw nothing itself).
    return any((w["path"] == path or w["path"].startswith(path + "/")) and w["visible"] for w in answer["widgets"])


def window_id():
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Pawmporium$"],
                           capture_output=True, text=True, timeout=ANSWER_TIMEOUT)
    ids = found.stdout.split()
    if not ids:
        fail("no window named Pawmporium: " + found.stderr.strip())
    return ids[0]


def click_and_check(console, button, screen):
    widgets = console.ask({"cmd": "ui"})["widgets"]
    target = next((w for w in widgets if w["path"] == button), None)
    if target is None:
        fail("no visible widget %s; visible: %s" % (button, ", ".join(w["path"] for w in widgets)))
    if screen_visible(console, screen):
        fail(screen + " is visible before the click")
    x, y, w, h = target["rect"]
    # Under Xvfb the window's units are the renderer's pixels, which the rectangles are in.
    centre = (str(round(x + w / 2)), str(round(y + h / 2)))
    click_at(centre)
    # The click reaches the game when the window's events are pumped between requests, so frames
    # run until the screen shows or the time is up.
    deadline = time.monotonic() + OPEN_TIMEOUT
    while time.monotonic() < deadline:
        console.ask({"cmd": "frames", "count": 7})
        if screen_visible(console, screen):
            return
        time.sleep(0.05)
    fail("%s did not show after a click at %s on %s" % (screen, centre, button))


def click_at(centre):
    subprocess.run(["xdotool", "mousemove", "--window", window_id(), "--sync", *centre, "click", "1"], check=True,
                   timeout=ANSWER_TIMEOUT)


def click_highlight(console):
    """Waits for the tutorial's first highlight to settle, clicks its hole, and checks the step."""
    tutorial = console.ask({"cmd": "tutorial"})
    for _ in range(200):
        if tutorial["settled"]:
            break
        # Whole seconds until the first customer brings the highlight, then small steps.
        step = 0.1 if tutorial["showing"] or tutorial["focusing"] else 1.0
        console.ask({"cmd": "advance", "seconds": step})
        tutorial = console.ask({"cmd": "tutorial"})
    else:
        fail("no tutorial highlight settled: %s" % json.dumps(tutorial))
    x, y, w, h = tutorial["hole"]
    click_at((str(round(x + w / 2)), str(round(y + h / 2))))
    deadline = time.monotonic() + OPEN_TIMEOUT
    while time.monotonic() < deadline:
        console.ask({"cmd": "frames", "count": 7})
        if console.ask({"cmd": "tutorial"})["step"] != tutorial["step"]:
            return tutorial
        time.sleep(0.05)
    fail("a click in the hole %s of step %d did not complete it" % (tutorial["hole"], tutorial["step"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary")
    parser.add_argument("button", nargs="?")
    parser.add_argument("screen", nargs="?")
    parser.add_argument("--probe", action="store_true")
    parser.add_argument("--tutorial-done", action="store_true")
    parser.add_argument("--tutorial", action="store_true")
    parser.add_argument("--stage", type=int)
    args = parser.parse_args()
    outside = rerun_inside_xvfb(__file__)
    if outside is not None:
        return outside

    folder = tempfile.mkdtemp(prefix="paw-window-test-")
    data_dir = os.path.join(folder, "data")
    os.mkdir(data_dir)
    log_path = os.path.join(folder, "stderr.txt")
    try:
        if args.tutorial_done:
            write_finished_tutorial_save(args.binary, data_dir, args.stage)
        with open(log_path, "w") as log:
            console = Console([args.binary, "--window", "--console", "--data-dir", data_dir, "--seed", "1",
                               "--clock", CLOCK, "--region", "US"], log)
            try:
                console.ask({"cmd": "advance", "seconds": 3})
                if args.tutorial_done:
                    state = console.ask({"cmd": "state"})
                    if state["tutorialStep"] != TUTORIAL_DONE_STEP or state["boot"] != "running":
                        fail("the save was not taken up: %s" % json.dumps(state))
                if args.probe:
                    console.ask({"cmd": "probeCanvas"})
                if args.tutorial:
                    shown = click_highlight(console)
                    args.button, args.screen = shown["target"], "step %d's completion" % shown["step"]
                else:
                    click_and_check(console, args.button, args.screen)
            finally:
                code = console.close()
        if code != 0:
            fail("the game exited with %d" % code)
        print("ok: a click on %s showed %s" % (args.button, args.screen))
        return 0
    except SystemExit:
        if os.path.exists(log_path):
            with open(log_path) as log:
                sys.stderr.write(log.read())
        raise
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
