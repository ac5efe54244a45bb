#!/usr/bin/env python3
"""Drives the platform layer's demo (build.sh) in headless chromium and checks the page around it.

    tests/web/demo/drive.py DIR [--chromium PATH] [--screenshot FILE] [--scale RATIO]

It serves DIR on 127.0.0.1 (cross-origin isolated, so a build with threads runs), waits for
paw.ready and the demo's timings, and then checks through paw.console: the canvas is the page's
CSS size times the device pixel ratio; advance is refused; the clipboard answers what was put
there at once; a tap placed with paw.toPage lands on that canvas pixel; a sound plays only once
a tap has let the page make sound, and ends, pauses and stops as it should; a save survives a
reload. It saves a screenshot and prints one JSON line (timings and text sizes). Chromium is
spoken to over --remote-debugging-pipe, so nothing beyond Python and the browser is needed.
Exits 1 with the browser's console on failure.
"""

import argparse
import base64
import functools
import http.server
import json
import os
import subprocess
import sys
import tempfile
import threading
import time


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(IsolatedHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Browser:
    def __init__(self, chromium, width, height, scale):
        self.profile = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()
        # Chromium reads commands from fd 3 and writes answers to fd 4; the shell puts them there.
        command = [chromium, "--headless=new", "--no-sandbox", "--remote-debugging-pipe", "--no-first-run",
                   f"--user-data-dir={self.profile.name}", f"--window-size={width},{height}",
                   f"--force-device-scale-factor={scale}", "about:blank"]
        self.proc = subprocess.Popen(
            ["sh", "-c", f'exec "$@" 3<&{to_child_r} 4>&{from_child_w}', "sh"] + command,
            pass_fds=(to_child_r, from_child_w), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self.next_id = 1
        self.buffer = b""
        self.console = []
        self.session = None

    def send(self, method, params=None, session=True):
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session and self.session:
            message["sessionId"] = self.session
        self.next_id += 1
        os.write(self.to_child, json.dumps(message).encode() + b"\0")
        while True:
            reply = self.read()
            if reply.get("id") == message["id"]:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def read(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_child, 1 << 16)
            if not chunk:
                raise RuntimeError("the browser went away")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\0", 1)
        message = json.loads(line)
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            self.console.append("exception: " + json.dumps(message["params"]["exceptionDetails"])[:500])
        return message

    def open(self, url):
        target = self.send("Target.createTarget", {"url": "about:blank"}, session=False)["targetId"]
        self.session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True},
                                 session=False)["sessionId"]
        self.send("Runtime.enable")
        self.send("Page.enable")
        self.send("Page.navigate", {"url": url})

    def evaluate(self, expression, timeout=30):
        result = self.send("Runtime.evaluate", {"expression": expression, "awaitPromise": True,
                                                "returnByValue": True, "timeout": timeout * 1000})
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails'].get('exception', {}).get('description')}")
        return result["result"].get("value")

    def close(self):
        try:
            self.send("Browser.close", session=False)
            self.proc.wait(timeout=10)
        except (RuntimeError, OSError, subprocess.TimeoutExpired):
            self.proc.kill()
            self.proc.wait()
        self.profile.cleanup()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--chromium", default="/usr/bin/chromium")
    parser.add_argument("--screenshot")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--window", default="540x960", help="the browser window, WIDTHxHEIGHT")
    args = parser.parse_args()

    server = serve(args.folder)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    width, height = (int(n) for n in args.window.split("x"))
    browser = Browser(args.chromium, width, height, args.scale)
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    def ask(request):
        return browser.evaluate(f"paw.console({json.dumps(request)})")

    def wait(seconds):
        browser.evaluate(f"new Promise(r => setTimeout(r, {seconds * 1000}))")

    def start():
        deadline = time.time() + 60
        while time.time() < deadline:
            try:
                if browser.evaluate("!!(window.paw && window.Module && Module.canvas)"):
                    break
            except RuntimeError:
                pass
            time.sleep(0.2)
        browser.evaluate("paw.ready")

    def tap(x, y):
        point = browser.evaluate(f"paw.toPage({x}, {y})")
        for kind in ("mousePressed", "mouseReleased"):
            browser.send("Input.dispatchMouseEvent", {"type": kind, "x": point["x"], "y": point["y"],
                                                      "button": "left", "clickCount": 1})

    report = {}
    try:
        browser.open(url)
        start()
        title = browser.evaluate("""new Promise(resolve => {
            const wait = () => document.title.startsWith('done') ? resolve(document.title) : setTimeout(wait, 50);
            wait(); })""")
        report["timings"] = title[len("done "):]
        page = browser.evaluate("({w: innerWidth, h: innerHeight, ratio: devicePixelRatio,"
                                " loadingHidden: document.getElementById('loading').hidden,"
                                " isolated: crossOriginIsolated, canvas: [Module.canvas.width, Module.canvas.height]})")
        report["page"] = page
        state = ask({"cmd": "state"})
        check(state.get("ok") is True, f"console answers: {state}")
        check(state.get("screen") == page["canvas"], f"screen {state.get('screen')} is the canvas {page['canvas']}")
        # Portrait fills the width; landscape keeps a 9:16 column.
        css_width = page["w"] if page["w"] <= page["h"] else round(page["h"] * 9 / 16)
        check(page["canvas"] == [round(css_width * page["ratio"]), round(page["h"] * page["ratio"])],
              f"the canvas is {css_width}x{page['h']} CSS pixels at the pixel ratio: {page}")
        check(page["loadingHidden"], "the loading line is gone after the first frame")
        refused = ask({"cmd": "advance", "frames": 1})
        check(refused.get("ok") is False, f"advance is refused: {refused}")
        copied = ask({"cmd": "copy", "text": "copied ✓"})
        check(copied.get("clipboard") == "copied ✓", f"the clipboard answers what was put there: {copied}")
        report["textSizes"] = ask({"cmd": "measure"})["sizes"]

        # Before any tap the browser keeps the page silent: no voice.
        before = ask({"cmd": "sound", "action": "play"})["sound"]
        check(before.get("voice") == 0, f"no voice before the first tap: {before}")
        tap(100, 200)
        wait(0.3)
        taps = [line for line in browser.console if line.startswith("pointer ")]
        check([t.split(" (")[0] for t in taps[-2:]] == ["pointer 0 at 100,200", "pointer 2 at 100,200"],
              f"the click lands on 100,200, down then up: {taps}")
        # A finger, with a second one put down meanwhile: only the first one's press arrives.
        browser.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 2})
        first, second = browser.evaluate("paw.toPage(300, 400)"), browser.evaluate("paw.toPage(50, 60)")
        browser.console.clear()
        for kind, points in (("touchStart", [first]), ("touchStart", [first, second]), ("touchEnd", [first]),
                             ("touchEnd", [])):
            browser.send("Input.dispatchTouchEvent",
                         {"type": kind, "touchPoints": [{"x": p["x"], "y": p["y"], "id": i} for i, p in
                                                        enumerate(points)]})
        wait(0.2)
        touches = [line.split(" (")[0] for line in browser.console if line.startswith("pointer ")]
        check(touches == ["pointer 0 at 300,400", "pointer 2 at 300,400"] or
              touches == ["pointer 0 at 300,400", "pointer 1 at 300,400", "pointer 2 at 300,400"],
              f"the first finger's tap alone arrives: {touches}")
        played = ask({"cmd": "sound", "action": "play"})["sound"]
        check(played.get("voice", 0) > 0 and abs(played.get("length", 0) - 0.25) < 0.01,
              f"a voice of a quarter second after the tap: {played}")
        check(ask({"cmd": "sound", "action": "state"})["sound"]["playing"], "the voice plays")
        wait(0.6)
        check(not ask({"cmd": "sound", "action": "state"})["sound"]["playing"], "the voice has ended")
        ask({"cmd": "sound", "action": "loop"})
        paused = ask({"cmd": "sound", "action": "pause"})["sound"]
        check(paused["playing"], f"a paused voice still counts as playing: {paused}")
        wait(0.4)
        resumed = ask({"cmd": "sound", "action": "resume"})["sound"]
        check(resumed["playing"], f"a looping voice goes on after a pause: {resumed}")
        stopped = ask({"cmd": "sound", "action": "stop"})["sound"]
        check(not stopped["playing"], f"a stopped voice is gone: {stopped}")

        # A save goes to IndexedDB and comes back with the page.
        value = f"saved {time.time():.3f}"
        ask({"cmd": "save", "value": value})
        wait(1.0)
        browser.send("Page.reload")
        time.sleep(0.5)
        start()
        loaded = ask({"cmd": "load"})
        check(loaded.get("saved") == value, f"the save survives a reload: {loaded} (wrote {value})")
        browser.evaluate("""new Promise(resolve => {
            const wait = () => document.title.startsWith('done') ? resolve() : setTimeout(wait, 50);
            wait(); })""")
        if args.screenshot:
            shot = browser.send("Page.captureScreenshot", {"format": "png"})
            with open(args.screenshot, "wb") as f:
                f.write(base64.b64decode(shot["data"]))
        print(json.dumps(report, ensure_ascii=False))
    except Exception as error:  # a failure of any kind ends with the browser's own account
        failures.append(str(error))
    finally:
        browser.close()
        server.shutdown()
    if failures:
        print("FAILED:\n  " + "\n  ".join(failures), file=sys.stderr)
        print("browser console:\n  " + "\n  ".join(browser.console), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
