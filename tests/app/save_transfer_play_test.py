#!/usr/bin/env python3
"""The save through the clipboard with the mouse: the settings screen's Copy save puts the save on
the clipboard; after the progress changed, Paste save refuses a text that is no save, then offers
the copied one, and Replace boots the game on it: the old progress is back and the replaced one is
kept as a backup.

    save_transfer_play_test.py BINARY
"""
import glob
import json
import os
import sys
import tempfile

from console_player import CLOCK, Console, fail, widgets, write_save

MAIN = "UIManager/MainCanvas/MainUI/"
SETTINGS = "UIManager/PopupCanvas/SettingUI/"


def find(console, suffix):
    """The visible widget whose path ends with `suffix`, or None."""
    found = [w for p, w in widgets(console).items() if p.startswith(SETTINGS) and p.endswith(suffix)]
    return found[0] if found else None


def click(console, suffix, seconds=0.5):
    widget = find(console, suffix)
    if not widget:
        fail("no visible %s on the settings screen" % suffix)
    console.ask({"cmd": "click", "path": widget["path"]})
    console.ask({"cmd": "advance", "seconds": seconds})


def status(console):
    widget = find(console, "/SaveStatus")
    return widget.get("text", "") if widget else ""


def progress(console):
    state = console.ask({"cmd": "state"})
    return state["stageId"], state["diamond"], [p["level"] for p in state["products"]]


def open_settings(console):
    console.ask({"cmd": "click", "path": MAIN + "SettingBtn"})
    console.ask({"cmd": "advance", "seconds": 0.5})
    if not find(console, "/CopySaveBtn") or not find(console, "/PasteSaveBtn"):
        fail("the settings screen shows no Copy save and Paste save: %s" % sorted(widgets(console))[:30])


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-save-transfer-") as data_dir:
        write_save(binary, data_dir, 1023, 5000, StageId=3, Diamond=77)
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK])
        console.ask({"cmd": "advance", "seconds": 3})  # the stage loads
        before = progress(console)
        if before[0] != 3 or before[1] != 77:
            fail("the written save did not load: %s" % (before,))

        open_settings(console)
        click(console, "/CopySaveBtn")
        if status(console) != "Save copied":
            fail("copying said %r" % status(console))
        copied = console.ask({"cmd": "clipboard"})["text"]
        if not copied or not copied.startswith("PAW1:") or "\n" in copied:
            fail("the clipboard holds %r" % copied)
        click(console, "/Panel/CloseBtn")

        # The progress moves on: another stage and more diamonds.
        console.ask({"cmd": "call", "op": "ChangeStage", "stage": 5})
        console.ask({"cmd": "call", "op": "AddPlayerCurrency", "type": "Diamond", "amount": 1000})
        console.ask({"cmd": "advance", "seconds": 3})
        changed = progress(console)
        if changed[0] != 5 or changed[1] != 1077:
            fail("the progress did not change: %s" % (changed,))

        open_settings(console)
        console.ask({"cmd": "clipboard", "set": "a shopping list"})
        click(console, "/PasteSaveBtn")
        if status(console) != "The clipboard does not hold a save":
            fail("pasting a text that is no save said %r" % status(console))
        if find(console, "/ReplaceBtn"):
            fail("a text that is no save was offered for replacing the progress")

        console.ask({"cmd": "clipboard", "set": copied})
        click(console, "/PasteSaveBtn")
        if not find(console, "/ReplaceBtn") or not find(console, "/PasteConfirm/Panel/CancelBtn"):
            fail("the pasted save was not offered with Replace and Cancel")
        click(console, "/PasteConfirm/Panel/CancelBtn")
        if find(console, "/ReplaceBtn") or progress(console)[0] != 5:
            fail("Cancel did not keep the progress")

        click(console, "/PasteSaveBtn")
        click(console, "/ReplaceBtn", seconds=4)
        after = progress(console)
        if after != before:
            fail("the pasted save did not bring the old progress back: %s, was %s" % (after, before))
        if console.ask({"cmd": "state"})["boot"] != "running":
            fail("the game did not boot on the pasted save")

        backups = glob.glob(os.path.join(data_dir, "data.json.before-import-*"))
        if len(backups) != 1:
            fail("expected one backup, found %s" % os.listdir(data_dir))
        with open(backups[0]) as f:
            kept = json.load(f)
        if kept["StageId"] != 5 or kept["Diamond"] != 1077:
            fail("the backup does not hold the replaced progress: stage %s, %s diamonds"
                 % (kept["StageId"], kept["Diamond"]))

        # A pasted save that cannot be put in place (here a folder stands where its temporary file
        # goes) leaves the progress as it was, and the player is told so on screen.
        os.mkdir(os.path.join(data_dir, "data.json.import-tmp"))
        console.ask({"cmd": "call", "op": "AddPlayerCurrency", "type": "Diamond", "amount": 5})
        console.ask({"cmd": "call", "op": "SaveGameData"})
        open_settings(console)
        click(console, "/PasteSaveBtn")
        click(console, "/ReplaceBtn", seconds=4)
        if progress(console) != (before[0], before[1] + 5, before[2]):
            fail("a paste that could not be written changed the progress: %s" % (progress(console),))
        notice = widgets(console).get("SaveNotice/Strip/Text")
        if not notice or "could not be written" not in notice.get("text", ""):
            fail("the failed paste was not told on screen: %s" % (notice,))
        code = console.close()
        if code != 0:
            fail("the console ended with %d" % code)
    print("ok")


if __name__ == "__main__":
    main()
