#!/usr/bin/env python3
"""A new player is taught: from a fresh game, a console script of `ui`, `tutorial`, `click`,
`tapObject`, `drag` and `advance` alone follows every highlight of the tutorial through stage 1,
expands and arrives on stage 2.

Whenever `tutorial` says a highlight has settled, the script presses what it points at (a widget by
`click`, a thing of the shop floor by `tapObject`) and checks that the step moved on. In between it
plays as a player would, opening the boxes bought things arrive in and pressing labels, popups'
buttons and the upgrade list. It checks that the
highlights came in the table's order (1002 to 1011; 1001 moves the camera by itself), that each
hole lay around the thing pressed, and that stage 2 starts at step 1012, whose highlight waits until the
stage's products reach five levels (merchandise_play_test.py follows it from there).

    tutorial_play_test.py BINARY
"""
import sys
import tempfile

from console_player import CLOCK, Console, Player, fail

EXPECTED_STEPS = list(range(1002, 1012))
ARRIVAL_STEP = 1012
GAME_SECONDS_BUDGET = 3600


def stage_name(player):
    for path, w in player.widgets().items():
        if path.endswith("MainUI/StageName/Name"):
            return w.get("text")
    return None


def inside(rect, point):
    x, y, w, h = rect
    return x <= point[0] <= x + w and y <= point[1] <= y + h


def press_highlight(console, player, tutorial):
    """Presses what the settled highlight points at; the step must move on. A box placed for the
    tutorial opens 1.5 s after it appears, a little after its highlight settles: pressed too early,
    it is pressed again."""
    step, target, hole = tutorial["step"], tutorial["target"], tutorial["hole"]
    for _ in range(3):
        if target in player.widgets():
            pressed = console.ask({"cmd": "click", "path": target})
        else:
            pressed = console.ask({"cmd": "tapObject", "path": target})
        if not inside(hole, pressed["screen"]):
            fail("step %d: the press at %s is outside its hole %s" % (step, pressed["screen"], hole))
        console.ask({"cmd": "advance", "seconds": 0.3})
        after = console.ask({"cmd": "tutorial"})
        if after["step"] != step:
            return
    fail("step %d: pressing %s did not complete it: %s" % (step, target, after))


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-tutorial-play-") as data_dir:
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK, "--seed", "1",
                           "--region", "US"])
        player = Player(console, hold=False, open_boxes=True)
        first_stage = None
        for _ in range(20):
            console.ask({"cmd": "advance", "seconds": 0.5})
            first_stage = stage_name(player)
            if first_stage:
                break
        if not first_stage:
            fail("the shop did not open")
        start = console.ask({"cmd": "tutorial"})
        if start["step"] != 1001 or start["showing"]:
            fail("a fresh game does not start at step 1001: %s" % start)
        followed = []
        seconds = 0.0
        while stage_name(player) == first_stage:
            if seconds > GAME_SECONDS_BUDGET:
                fail("stage 2 not reached in %d game seconds; highlights followed: %s" % (seconds, followed))
            tutorial = console.ask({"cmd": "tutorial"})
            if tutorial["showing"] or tutorial["focusing"]:
                if tutorial["settled"]:
                    followed.append(tutorial["step"])
                    press_highlight(console, player, tutorial)
                else:
                    console.ask({"cmd": "advance", "seconds": 0.2})
                    seconds += 0.2
                continue
            if not player.step():
                player.label_turn = 0
                console.ask({"cmd": "advance", "seconds": 3})
                seconds += 3
            else:
                seconds += 0.1
        if followed != EXPECTED_STEPS:
            fail("the highlights came as %s, not %s" % (followed, EXPECTED_STEPS))
        console.ask({"cmd": "advance", "seconds": 5})
        arrived = console.ask({"cmd": "tutorial"})
        if arrived["step"] != ARRIVAL_STEP or arrived["showing"]:
            fail("stage 2 began at %s" % arrived)
        print("followed steps %s; stage 2 (%s) reached after about %d game seconds at step %d"
              % (followed, stage_name(player), seconds, arrived["step"]))
        if console.close() != 0:
            fail("the console did not end cleanly")


if __name__ == "__main__":
    main()
