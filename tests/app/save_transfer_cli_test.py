#!/usr/bin/env python3
"""The save as text on the command line: `export` from one data folder and `import` into another
boot the same game; an import of a text the game would not load replaces nothing, and without a
save `export` fails with a line saying so.

    save_transfer_cli_test.py BINARY
"""
import glob
import json
import os
import subprocess
import sys
import tempfile

from console_player import CLOCK, fail, write_save


def run(args, stdin=""):
    return subprocess.run(args, input=stdin, capture_output=True, text=True, timeout=120)


def state(binary, data_dir):
    asked = run([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK],
                '{"cmd":"advance","seconds":1}\n{"cmd":"state"}\n')
    answer = json.loads(asked.stdout.splitlines()[1])
    for key in ("unix", "frame", "gameSeconds"):
        answer.pop(key, None)
    return answer


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-export-") as source, \
            tempfile.TemporaryDirectory(prefix="paw-import-") as target:
        missing = run([binary, "export", "--data-dir", source])
        if missing.returncode == 0 or "there is no save" not in missing.stderr:
            fail("an export without a save: %d %r" % (missing.returncode, missing.stderr))

        write_save(binary, source, 1023, 123456, StageId=4, Diamond=321)
        exported = run([binary, "export", "--data-dir", source])
        text = exported.stdout.strip()
        if exported.returncode != 0 or not text.startswith("PAW1:") or "\n" in text:
            fail("export: %d %r %r" % (exported.returncode, exported.stdout, exported.stderr))
        out_file = os.path.join(target, "save.txt")
        written = run([binary, "export", "--data-dir", source, "--out", out_file])
        with open(out_file) as f:
            if written.returncode != 0 or f.read().strip() != text:
                fail("export --out did not write the same text")
        os.remove(out_file)

        # The target has a save of its own: the import keeps it.
        write_save(binary, target, 1023, 10, StageId=2, Diamond=1)
        with open(os.path.join(target, "data.json")) as f:
            replaced = f.read()
        imported = run([binary, "import", "-", "--data-dir", target], text)
        if imported.returncode != 0 or "kept as data.json.before-import-" not in imported.stdout:
            fail("import: %d %r %r" % (imported.returncode, imported.stdout, imported.stderr))
        backups = glob.glob(os.path.join(target, "data.json.before-import-*"))
        with open(backups[0]) as f:
            if len(backups) != 1 or f.read() != replaced:
                fail("the replaced save was not kept: %s" % os.listdir(target))
        with open(os.path.join(source, "data.json")) as a, open(os.path.join(target, "data.json")) as b:
            if a.read() != b.read():
                fail("the imported data.json differs from the exported one")
        if state(binary, source) != state(binary, target):
            fail("the game boots differently from the imported save")

        # Texts the game would not load replace nothing.
        before = sorted(os.listdir(target))
        with open(os.path.join(target, "data.json")) as f:
            current = f.read()
        for bad, reason in ((text[:-7], "not an exported save"), (text[:-8], "not valid JSON"),
                            ('{"StageId":0}', "/StageId"),
                            ('{"Diamond":"many"}', "/Diamond")):
            refused = run([binary, "import", "-", "--data-dir", target], bad)
            if refused.returncode == 0 or "nothing was replaced" not in refused.stderr or reason not in refused.stderr:
                fail("a bad import (%s): %d %r" % (reason, refused.returncode, refused.stderr))
        with open(os.path.join(target, "data.json")) as f:
            if sorted(os.listdir(target)) != before or f.read() != current:
                fail("a refused import changed the folder")
    print("ok")


if __name__ == "__main__":
    main()
