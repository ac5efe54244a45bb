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
import sys
import tempfile

from console_player import CLOCK, Console, Player, fail, write_save

TUTORIAL_DONE_STEP = 1023
GOLD = 1e15
PRESS_BUDGET = 600


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-mouse-play-") as data_dir:
        write_save(binary, data_dir, TUTORIAL_DONE_STEP, GOLD)
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK])
        console.ask({"cmd": "advance", "seconds": 5})
        player = Player(console)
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
