"""A player at the console: the console process and a player who looks at the screen's widgets
(`ui`) and presses them (`click`, `press`/`release`, `drag`), for the tests that play the game
through its interface.
"""
import json
import os
import subprocess
import sys

CLOCK = "1700000000"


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


def widgets(console):
    """The visible widgets by path, as the console's `ui` lists them."""
    return {w["path"]: w for w in console.ask({"cmd": "ui"})["widgets"]}


def write_save(binary, data_dir, step, gold, **fields):
    """A fresh game's save in `data_dir`, at tutorial step `step` with `gold` and consent given;
    `fields` set further fields of the save (`StageId=4`)."""
    asked = subprocess.run([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK],
                           input='{"cmd":"save"}\n', capture_output=True, text=True, timeout=60)
    save = json.loads(json.loads(asked.stdout.splitlines()[0])["text"])
    save["TutorialStep"] = step
    save["SetConsent"] = 1
    save["CurrentStage"]["Gold"] = gold
    save.update(fields)
    with open(os.path.join(data_dir, "data.json"), "w") as f:
        json.dump(save, f, separators=(",", ":"))


class Player:
    """Buys what the screens offer: popups' buttons, the upgrade list's rows, the expand. With
    `hold` the level-up button is held down (it repeats); otherwise it is clicked. With
    `open_boxes` it taps the boxes that bought helpers and products arrive in (`tapObject`)."""

    def __init__(self, console, hold=True, open_boxes=False):
        self.c = console
        self.hold_level_up = hold
        self.open_boxes = open_boxes
        self.last_box = None
        self.box_taps = 0
        self.presses = 0
        self.label_turn = 0
        self.scrolled = 0
        self.upgrades_done = False

    def widgets(self):
        return widgets(self.c)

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

    def open_box(self):
        """Taps a box lying on the shop floor; one out of view is brought into it by a drag."""
        tapped = self.c.ask({"cmd": "tapObject", "name": "AddSlotBox"}, ok=False)
        if not tapped.get("ok"):
            return False
        # A box that stays after three taps is under something: the rest comes first, then it
        # is tried again.
        self.box_taps = self.box_taps + 1 if tapped["world"] == self.last_box else 1
        self.last_box = tapped["world"]
        if self.box_taps > 3:
            self.box_taps = 0
            return False
        self.presses += 1
        x, y = tapped["screen"]
        middle = [270, 480]
        if 150 < y < 810 and 0 <= x <= 540:
            self.c.ask({"cmd": "advance", "seconds": 0.3})
        else:
            self.drag(middle, [middle[0], middle[1] - max(-300, min(300, y - middle[1]))])
        return True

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
            # Nothing to buy in view: the list is dragged down for the rows below, then back up
            # for those above (it keeps where it was scrolled to), then it closes.
            view = self.find(w, "StageUpgradeUI/Panel/ScrollView/Viewport")
            if view and self.scrolled < 2:
                x, y, width, height = w[view]["rect"]
                low, high = [x + width / 2, y + height * 0.8], [x + width / 2, y + height * 0.2]
                self.drag(low, high) if self.scrolled == 0 else self.drag(high, low)
                self.scrolled += 1
                return True
            self.click(self.find(w, "StageUpgradeUI/Panel/CloseBtn"))
            return True
        self.scrolled = 0
        # A popup's button: unlock, or hold the level-up button.
        unlock = self.find(w, "NewProductUI/UnlockBtn", True)
        if unlock:
            self.click(unlock)
            return True
        level = self.find(w, "LevelUpProductUI/UpgradeBtn", True)
        if level:
            if self.hold_level_up:
                self.hold(level, 2.0)
            else:
                self.click(level)
            return True
        if self.find(w, "BottomBar/NextStageBtn/NextStageArrow"):
            # Every upgrade bought first: the list says so when nothing is left in it.
            self.click(self.find(w, "BottomBar/NextStageBtn" if self.upgrades_done else "BottomBar/UpgradeBtn"))
            return True
        if self.find(w, "BottomBar/UpgradeBtn/UpgradeArrow"):
            self.click(self.find(w, "BottomBar/UpgradeBtn"))
            return True
        if self.open_boxes and self.open_box():
            return True
        # The labels in turn: a press opens the product's popup.
        labels = sorted(p for p, x in w.items() if x["type"] == "ProductCanvas")
        if not labels:
            return False
        self.label_turn += 1
        if self.label_turn > 4 * len(labels):
            return False
        self.click(labels[self.label_turn % len(labels)])
        return True
