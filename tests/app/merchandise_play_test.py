"""Boosts bought with the mouse: a stage-2 save with diamonds at the step that teaches the boosts.
The product level that starts the step is bought through the console's calls; then the script
opens the boosts screen by the highlighted bottom-bar button, buys the first boost through the
highlighted row button (which completes the step), raises it, buys the second boost, and reads the
changes from `state` (levels, values, diamonds) and `stage` (the customers' speed after the speed
boost).

    merchandise_play_test.py BINARY
"""
import sys
import tempfile

from console_player import CLOCK, Console, fail, widgets, write_save

TEACHING_STEP = 1012
DIAMONDS = 1000


def boost(state, name):
    for b in state["merchandise"]:
        if b["type"] == name:
            return b
    fail("state lists no boost %s: %s" % (name, state["merchandise"]))



LIST = "UIManager/PopupCanvas/MerchandiseUI/Panel/ScrollView/Viewport"


def row_button(console, row):
    """The row's button path and widget, the list dragged until the button is in its window."""
    path = LIST + "/Content/Item%d/Button" % row
    for _ in range(8):
        w = widgets(console)
        if path not in w or LIST not in w:
            fail("row %d's button is not on the screen: %s" % (row, sorted(p for p in w if "MerchandiseUI" in p)))
        x, y, width, height = w[LIST]["rect"]
        bx, by, bw, bh = w[path]["rect"]
        if by >= y and by + bh <= y + height:
            return path, w[path]
        middle = [x + width / 2, y + height / 2]
        shift = max(-height * 0.4, min(height * 0.4, (by + bh / 2) - middle[1]))
        console.ask({"cmd": "drag", "from": middle, "to": [middle[0], middle[1] - shift], "seconds": 0.4})
        console.ask({"cmd": "advance", "seconds": 1})
    fail("row %d's button did not come into the list's window" % row)


def settled_highlight(console, step):
    for _ in range(40):
        tutorial = console.ask({"cmd": "tutorial"})
        if tutorial["step"] == step and tutorial["settled"]:
            return tutorial
        console.ask({"cmd": "advance", "seconds": 0.25})
    fail("step %d's highlight did not settle: %s" % (step, tutorial))


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-merchandise-play-") as data_dir:
        write_save(binary, data_dir, TEACHING_STEP, 0, StageId=2, Diamond=DIAMONDS)
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK, "--seed", "1"])

        # The shop's first product comes with its first customer; its levels up to 5 start the step.
        for _ in range(60):
            console.ask({"cmd": "advance", "seconds": 1})
            slots = console.ask({"cmd": "stage"})["productSlots"]
            if slots and slots[0]["isOpen"]:
                break
        product = slots[0]["productType"]
        console.ask({"cmd": "call", "op": "TriggerGetGold", "amount": 1e6})
        console.ask({"cmd": "call", "op": "UnlockProduct", "product": product})
        console.ask({"cmd": "advance", "seconds": 0.5})
        for _ in range(4):
            console.ask({"cmd": "call", "op": "UpgradeProduct", "product": product})
        before = console.ask({"cmd": "state"})
        speed_before = console.ask({"cmd": "stage"})["speeds"]["customer"]
        if boost(before, "IncreaseTipRate") != {"type": "IncreaseTipRate", "level": 0, "value": 0.0}:
            fail("a new player has a tip boost: %s" % boost(before, "IncreaseTipRate"))

        # The step points at the bottom bar's Boosts button; a tap on it opens the screen.
        tutorial = settled_highlight(console, TEACHING_STEP)
        if not tutorial["target"].endswith("BottomBar/MerchandiseBtn"):
            fail("step %d highlights %s" % (TEACHING_STEP, tutorial["target"]))
        console.ask({"cmd": "click", "path": tutorial["target"]})
        console.ask({"cmd": "advance", "seconds": 0.3})
        tutorial = settled_highlight(console, TEACHING_STEP + 1)
        first, _ = row_button(console, 0)
        if tutorial["target"] != first:
            fail("the next step highlights %s, not the first row's button" % tutorial["target"])
        _, second = row_button(console, 1)
        if second.get("interactable"):
            fail("the second boost is on sale before the first is bought")

        # The first boost is bought through the highlight, and the step is done.
        console.ask({"cmd": "click", "path": first})
        console.ask({"cmd": "advance", "seconds": 0.3})
        after = console.ask({"cmd": "tutorial"})
        if after["step"] != TEACHING_STEP + 2 or after["showing"]:
            fail("buying the boost did not finish the step: %s" % after)
        bought = console.ask({"cmd": "state"})
        tip = boost(bought, "IncreaseTipRate")
        if tip["level"] != 1 or abs(tip["value"] - 0.10) > 1e-6 or bought["diamond"] != DIAMONDS - 40:
            fail("the first purchase gave %s with %d diamonds left" % (tip, bought["diamond"]))

        # Raised once: 20 diamonds, one step more.
        console.ask({"cmd": "click", "path": first})
        console.ask({"cmd": "advance", "seconds": 0.3})
        raised = console.ask({"cmd": "state"})
        tip = boost(raised, "IncreaseTipRate")
        if tip["level"] != 2 or abs(tip["value"] - 0.11) > 1e-6 or raised["diamond"] != DIAMONDS - 60:
            fail("the raise gave %s with %d diamonds left" % (tip, raised["diamond"]))
        level_text = widgets(console).get(first.replace("/Button", "/UnlockObj/LevelText"), {}).get("text")
        if level_text != "Level 2":
            fail("the row reads %r after the raise" % level_text)

        # The boosts before the speed boost, in table order, then the speed boost itself.
        rows = []
        for row in range(1, 9):
            path, w = row_button(console, row)
            if not w.get("interactable"):
                fail("row %d is not on sale after the rows before it were bought" % row)
            console.ask({"cmd": "click", "path": path})
            console.ask({"cmd": "advance", "seconds": 0.3})
            rows.append(path)
            if boost(console.ask({"cmd": "state"}), "IncreaseCustomerSpeed")["level"] == 1:
                break
        speed = boost(console.ask({"cmd": "state"}), "IncreaseCustomerSpeed")
        speed_after = console.ask({"cmd": "stage"})["speeds"]["customer"]
        if speed["level"] != 1 or abs(speed_after - speed["value"] * 1.25) > 1e-4 or speed_after <= speed_before:
            fail("the speed boost %s left the customers at %s (before: %s)" % (speed, speed_after, speed_before))
        # Every diamond spent is in the analytics, by the boost it went on.
        spends = [e["params"] for e in console.ask({"cmd": "analytics"})["events"]
                  if e["event"] == "spend_virtual_currency" and "Merchandise" in e["params"]["source"]]
        tip_spends = [(p["virtual_currency_name"], p["value"]) for p in spends
                      if p["source"] == "Upgrade Merchandise IncreaseTipRate"]
        if tip_spends != [("Diamond", 40), ("Diamond", 20)]:
            fail("the tip boost's spends were reported as %s" % tip_spends)
        if sum(p["value"] for p in spends) != DIAMONDS - console.ask({"cmd": "state"})["diamond"]:
            fail("the reported spends %s do not add up to the diamonds spent" % spends)
        print("boosts bought by clicks: tip rate 0 -> %.2f, customer speed %.3f -> %.3f, %d diamonds left"
              % (tip["value"], speed_before, speed_after, console.ask({"cmd": "state"})["diamond"]))
        if console.close() != 0:
            fail("the console did not end cleanly")


if __name__ == "__main__":
    main()
