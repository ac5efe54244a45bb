"""What the window tests share: running a test script again inside a virtual display (Xvfb).

A script calls `rerun_inside_xvfb(__file__)` first: outside the display it runs itself again under
xvfb-run and returns that run's exit code (or SKIP when xvfb-run or xdotool is not installed);
inside the display it returns None and the script goes on.
"""

import os
import shutil
import subprocess
import sys

SKIP = 77
INSIDE_DISPLAY = "PAW_WINDOW_TEST_INSIDE_XVFB"
SCREEN = "720x1280x24"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def rerun_inside_xvfb(script):
    if os.environ.get(INSIDE_DISPLAY):
        return None
    missing = [tool for tool in ("xvfb-run", "xdotool") if shutil.which(tool) is None]
    if missing:
        print("skipped: not installed: " + ", ".join(missing) + " (./dev deps installs them)")
        return SKIP
    env = dict(os.environ, **{INSIDE_DISPLAY: "1"})
    command = ["xvfb-run", "-a", "-s", "-screen 0 " + SCREEN, sys.executable, os.path.abspath(script)]
    return subprocess.call(command + sys.argv[1:], env=env)
