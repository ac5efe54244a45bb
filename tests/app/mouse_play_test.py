#!/usr/bin/env python3
"""Plays stage 1 to stage 2 with the mouse alone: a console script of `ui`, `click`, `press`,
`release`, `drag` and `advance` (reading `state`, never `call`).

From a save whose tutorial is over, with gold to spend, it presses the product labels and their
popups' buttons (holding the level-up button down), buys the shop upgrades in the upgrade list
(dragging the list to reach its rows), opens the expand screen when the next-stage arrow shows and
expands. It fails when stage 2 is not reached within its budget of presses.

    mouse_play_test.py BINARY
"""
import json
import os
import subprocess
import sys
import tempfile

CLOCK = "1700000000"
TUTORIAL_DONE_STEP = 1023
GOLD = 1e15
PRESS_BUDGET = 600


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


class Console:
    def __init__(self, args):
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def ask(self, request, ok=True):
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            fail("the game ended before it answered %s" % json.dumps(request))
        answer = json.loads(line)
        if ok and not answer.get("ok"):
            fail("%s answered %s" % (json.dumps(request), line.strip()))
        return answer

    def close(self):
        try:
            self.process.stdin.write('{"cmd":"quit"}\n')
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        return self.process.wait(timeout=60)


def write_save(binary, data_dir):
    asked = subprocess.run([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK],
                           input='{"cmd":"save"}\n', capture_output=True, text=True, timeout=60)
    save = json.loads(json.loads(asked.stdout.splitlines()[0])["text"])
    save["TutorialStep"] = TUTORIAL_DONE_STEP
    save["SetConsent"] = 1
    save["CurrentStage"]["Gold"] = GOLD
    with open(os.path.join(data_dir, "data.json"), "w") as f:
        json.dump(save, f, separators=(",", ":"))


class Player:
    def __init__(self, console):
        self.c = console
        self.presses = 0
        self.label_turn = 0

    def widgets(self):
        return {w["path"]: w for w in self.c.ask({"cmd": "ui"})["widgets"]}

    def click(self, path):
        self.presses += 1
        self.c.ask({"cmd": "click", "path": path})
        self.c.ask({"cmd": "advance", "seconds": 0.1})

    def hold(self, path, seconds):
        self.presses += 1
        self.c.ask({"cmd": "press", "path": path})
        self.c.ask({"cmd": "advance", "seconds": seconds})
        self.c.ask({"cmd": "release"})
        self.c.ask({"cmd": "advance", "seconds": 0.1})

    def drag(self, start, end):
        self.presses += 1
        self.c.ask({"cmd": "drag", "from": start, "to": end, "seconds": 0.4})
        self.c.ask({"cmd": "advance", "seconds": 0.6})

    @staticmethod
    def find(widgets, suffix, interactable=None):
        for path, w in widgets.items():
            if path.endswith(suffix) and (interactable is None or w.get("interactable") == interactable):
                return path
        return None

    def step(self):
        """One thing a player would do next; False when nothing is left to do."""
        w = self.widgets()
        expand = self.find(w, "ExpandUI/Panel/ExpandBtn", True) or self.find(w, "/ExpandBtn", True)
        if expand:
            self.click(expand)
            return True
        # The upgrade list: buy what it offers, dragging it up for rows out of view, then close it.
        row = next((p for p, x in w.items() if "StageUpgradeUI" in p and p.endswith("/UnlockBtn")
                    and x.get("interactable")), None)
        if row:
            self.click(row)
            return True
        if any("StageUpgradeUI" in p for p in w):
            if any(p.endswith("StageUpgradeUI/Panel/Empty/Text") for p in w):
                self.upgrades_done = True
            view = self.find(w, "StageUpgradeUI/Panel/ScrollView/Viewport")
            if view and not self.scrolled:
                x, y, width, height = w[view]["rect"]
                self.scrolled = True
                self.drag([x + width / 2, y + height * 0.8], [x + width / 2, y + height * 0.2])
                return True
            self.click(self.find(w, "StageUpgradeUI/Panel/CloseBtn"))
            return True
        self.scrolled = False
        # A popup's button: unlock, or hold the level-up button.
        unlock = self.find(w, "NewProductUI/UnlockBtn", True)
        if unlock:
            self.click(unlock)
            return True
        level = self.find(w, "LevelUpProductUI/UpgradeBtn", True)
        if level:
            self.hold(level, 2.0)
            return True
        if self.find(w, "BottomBar/NextStageBtn/NextStageArrow"):
            # Every upgrade bought first: the list says so when nothing is left in it.
            self.click(self.find(w, "BottomBar/NextStageBtn" if self.upgrades_done else "BottomBar/UpgradeBtn"))
            return True
        if self.find(w, "BottomBar/UpgradeBtn/UpgradeArrow"):
            self.click(self.find(w, "BottomBar/UpgradeBtn"))
            return True
        # The labels in turn: a press opens the product's popup.
        labels = sorted(p for p, x in w.items() if x["type"] == "ProductCanvas")
        if not labels:
            fail("no product label on the screen")
        self.label_turn += 1
        if self.label_turn > 4 * len(labels):
            return False
        self.click(labels[self.label_turn % len(labels)])
        return True


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-mouse-play-") as data_dir:
        write_save(binary, data_dir)
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK])
        console.ask({"cmd": "advance", "seconds": 5})
        player = Player(console)
        player.scrolled = False
        player.upgrades_done = False
        while console.ask({"cmd": "state"})["stageId"] == 1:
            if player.presses > PRESS_BUDGET:
                fail("stage 2 not reached after %d presses" % player.presses)
            before = console.ask({"cmd": "state"})
            last_stage1 = before
            if not player.step():
                fail("nothing left to press on stage 1; state %s" % json.dumps(before)[:400])
            after = console.ask({"cmd": "state"})
            if after["products"] != before["products"] or after["upgradeIds"] != before["upgradeIds"]:
                player.label_turn = 0  # something was bought: every label is worth a look again
        # What stage 1 looked like just before the expand: every product at its top level.
        levels = [p["level"] for p in last_stage1["products"]]
        if len(levels) != 4 or min(levels) != max(levels):
            fail("stage 1 was left with products at %s" % levels)
        console.ask({"cmd": "advance", "seconds": 5})
        state = console.ask({"cmd": "state"})
        if state["stageId"] != 2:
            fail("not on stage 2: %s" % json.dumps(state)[:300])
        if not player.upgrades_done:
            fail("stage 2 was reached before the upgrade list was empty")
        print("stage 2 reached after %d presses; stage 1 left with its %d products at level %d and %d upgrades"
              % (player.presses, len(levels), levels[0], len(last_stage1["upgradeIds"])))
        if console.close() != 0:
            fail("the console did not end cleanly")


if __name__ == "__main__":
    main()
