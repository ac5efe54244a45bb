#!/usr/bin/env python3
"""Limits from outside do not end the game: with the file-size limit below a save's size
(`ulimit -f`), `call SaveGameData` answers that the save could not be written and the console goes
on (once it was ended by SIGXFSZ, and before that answered ok), the screen shows a notice saying
the disk is full; a data folder that becomes a file while the game runs is told the same way, the
game plays on, and the notice goes once a save is written again; a `--clock` at the 64-bit limit
is refused with a message naming the accepted range.

    write_limits_test.py BINARY
"""
import json
import os
import resource
import shutil
import subprocess
import sys
import tempfile

from console_player import Console, fail

NOTICE_PATH = "SaveNotice/Strip/Text"


def notice(console):
    for w in console.ask({"cmd": "ui"})["widgets"]:
        if w["path"] == NOTICE_PATH:
            return w.get("text", "")
    return ""


def folder_that_becomes_a_file(binary):
    with tempfile.TemporaryDirectory(prefix="paw-folder-file-") as root:
        data_dir = os.path.join(root, "data")
        console = Console([binary, "--console", "--data-dir", data_dir])
        console.ask({"cmd": "advance", "seconds": 1})
        console.ask({"cmd": "call", "op": "SaveGameData"})
        with open(os.path.join(data_dir, "data.json"), "rb") as f:
            saved = f.read()
        shutil.move(data_dir, data_dir + ".moved")
        with open(data_dir, "w") as f:
            f.write("not a folder")
        answer = console.ask({"cmd": "call", "op": "SaveGameData"}, ok=False)
        if answer.get("ok"):
            fail("a save into a file answered ok")
        shown = notice(console)
        if shown != "Progress can't be saved: the data folder is a file. Your last save is kept.":
            fail("the notice said %r" % shown)
        console.ask({"cmd": "advance", "seconds": 5})  # the game plays on
        os.remove(data_dir)
        shutil.move(data_dir + ".moved", data_dir)
        with open(os.path.join(data_dir, "data.json"), "rb") as f:
            if f.read() != saved:
                fail("the last good save changed")
        console.ask({"cmd": "call", "op": "SaveGameData"})
        if notice(console):
            fail("the notice stayed after a good write: %r" % notice(console))
        if console.close() != 0:
            fail("the console did not end cleanly")


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-write-limits-") as data_dir:
        lines = ('{"cmd":"advance","seconds":1}\n'
                 '{"cmd":"call","op":"SaveGameData"}\n'
                 '{"cmd":"state"}\n'
                 '{"cmd":"ui"}\n')
        run = subprocess.run([binary, "--console", "--data-dir", data_dir], input=lines, capture_output=True,
                             text=True, timeout=120,
                             preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100)))
        answers = run.stdout.splitlines()
        if run.returncode != 0 or len(answers) != 4:
            fail("the console ended (code %d) after %d answers" % (run.returncode, len(answers)))
        if '"ok":false' not in answers[1] or "could not be written" not in answers[1]:
            fail("a failed save answered %s" % answers[1])
        if '"ok":true' not in answers[2]:
            fail("the console did not go on: %s" % answers[2])
        shown = [w.get("text", "") for w in json.loads(answers[3])["widgets"]]
        if "Progress can't be saved: the disk is full. Your last save is kept." not in shown:
            fail("no notice of the full disk on the screen: %s" % shown)

    folder_that_becomes_a_file(binary)

    run = subprocess.run([binary, "--console", "--clock", "9223372036854775807"], input="", capture_output=True,
                         text=True, timeout=60)
    if run.returncode == 0 or "not in range" not in run.stdout + run.stderr:
        fail("a clock at the 64-bit limit was not refused: %d %s" % (run.returncode, run.stdout + run.stderr))
    print("ok")


if __name__ == "__main__":
    main()
