#!/usr/bin/env python3
"""A game pointed at the developers' collector (`--deploy` naming it as the log host) delivers its
records: the first day's retention record, the summed resource record of a diamond reward, the
ads record of a sponsored break, the session record of a screen kept open and the level record of
moving on from a complete stage 2, each with the deployment's game id and numbered from 1 within
its kind; the remote configuration asked of the collector names the A/B test the records carry. Then the collector stops for a minute
while the player keeps going: the waiting records stay queued, and once the collector is back on
the same port they all arrive.

    publisher_play_test.py BINARY
"""
import json
import os
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

from console_player import CLOCK, Console, fail, widgets, write_save

MAIN = "UIManager/MainCanvas/MainUI/"
SETTINGS = "UIManager/PopupCanvas/SettingUI/"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Collector:
    """The collector on a fixed port, its output discarded (it prints a line per request)."""

    def __init__(self, binary, port, out, config):
        self.binary, self.port, self.out, self.config = binary, port, out, config
        self.proc = None

    def start(self):
        self.proc = subprocess.Popen([self.binary, "collector", "--port", str(self.port), "--out", self.out,
                                      "--config", self.config],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                urllib.request.urlopen("http://127.0.0.1:%d/" % self.port, timeout=2)
            except urllib.error.HTTPError:
                return  # it answers (404 for a plain GET)
            except OSError:
                time.sleep(0.1)
        fail("the collector did not come up on port %d" % self.port)

    def stop(self):
        self.proc.terminate()
        self.proc.wait(timeout=30)


def records(out, kind):
    """The records posted to /<kind>, oldest first."""
    path = os.path.join(out, kind + ".jsonl")
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [json.loads(json.loads(line)["Data"]) for line in f if line.strip()]


def pump(console):
    return console.ask({"cmd": "publisher", "pump": True})


def keep_screen_open(console, seconds):
    """Opens the settings and closes them after `seconds` (a session record of that length)."""
    console.ask({"cmd": "click", "path": MAIN + "SettingBtn"})
    console.ask({"cmd": "advance", "seconds": 0.5})
    close = [p for p in widgets(console) if p.startswith(SETTINGS) and p.endswith("/CloseBtn")]
    if not close:
        fail("the settings did not open")
    console.ask({"cmd": "clock", "add": seconds})
    console.ask({"cmd": "advance", "seconds": 0.5})
    console.ask({"cmd": "click", "path": close[0]})
    console.ask({"cmd": "advance", "seconds": 0.5})


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory(prefix="paw-publisher-play-") as work:
        out = os.path.join(work, "records")
        data_dir = os.path.join(work, "data")
        os.makedirs(data_dir)
        config = os.path.join(work, "config.json")
        with open(config, "w") as f:
            json.dump({"RunningAbTesting": "tip_test",
                       "Configs": [{"Name": "config1", "Value": 7, "AbTesting": True}]}, f)
        collector = Collector(binary, free_port(), out, config)
        collector.start()
        host = "http://127.0.0.1:%d" % collector.port
        deploy = os.path.join(work, "deploy.json")
        with open(deploy, "w") as f:
            json.dump({"logHost": host, "configHost": host, "gameId": "paw-dev"}, f)
        # Stage 2 complete: its five products at the top level.
        product = {"ProductLevel": 50, "ProductCost": 10, "ProductUpgradeCost": 100, "ProductTime": 2,
                   "upgradeCost": 100}
        shop = {"Gold": 1e6, "CustomerCount": 0, "OrderCount": 0, "CurrentUpgradeIds": [],
                "CurrentProducts": [dict(product, ProductType=t) for t in (5, 6, 9, 7, 8)]}
        write_save(binary, data_dir, 1023, 1e6, StageId=2, Diamond=100, CurrentStage=shop)
        console = Console([binary, "--console", "--data-dir", data_dir, "--clock", CLOCK, "--seed", "4",
                           "--deploy", deploy])
        console.ask({"cmd": "advance", "seconds": 3})

        console.ask({"cmd": "call", "op": "AddPlayerCurrency", "type": "Diamond", "amount": 50})
        console.ask({"cmd": "ads", "next": "complete"})
        console.ask({"cmd": "click", "path": MAIN + "BuffTimeBtn"})
        console.ask({"cmd": "advance", "seconds": 8})  # the break runs to its end
        keep_screen_open(console, 12)
        pump(console)  # the 50 diamonds go before the expand's reward is added to them
        console.ask({"cmd": "click", "path": MAIN + "BottomBar/NextStageBtn"})
        console.ask({"cmd": "advance", "seconds": 1})
        console.ask({"cmd": "click", "path": "UIManager/PopupCanvas/ExpandUI/Panel/ExpandBtn"})
        console.ask({"cmd": "advance", "seconds": 5})
        if console.ask({"cmd": "state"})["stageId"] != 3:
            fail("the expand did not move on to stage 3")
        state = pump(console)
        if not state["host"] or state["waiting"] != 0:
            fail("the records did not all leave: %s" % state)

        resource = [r for r in records(out, "resource-log") if r["Currency"] == "gem" and r["FlowType"] == "Source"]
        ads = records(out, "ads-log")
        sessions = [r for r in records(out, "session-log") if r["GameMode"] == "SettingUI"]
        retention = records(out, "retention-log")
        if not resource or resource[0]["Amount"] != 50:
            fail("no resource record of the 50 diamonds: %s" % records(out, "resource-log"))
        if not ads or ads[0]["AdWhere"] != "BuffRevenue" or ads[0]["Type"] != "Reward":
            fail("no ads record of the break: %s" % ads)
        if len(sessions) != 1 or sessions[0]["SessionTime"] < 12:
            fail("no session record of the settings: %s" % records(out, "session-log"))
        levels = records(out, "level-log")
        if [(r["Level"], r["Status"], r["Difficulty"]) for r in levels] != [(2, "Pass", "Normal")]:
            fail("no level record of stage 2 passed: %s" % levels)
        if state["runningAbTesting"] != "tip_test" or not os.path.exists(
                os.path.join(out, "getRemoteConfigsByFilters.jsonl")):
            fail("the remote configuration was not asked or not taken: %s" % state)
        if levels[0]["AbTestingVariable"] != "tip_test":
            fail("the records do not carry the A/B test: %s" % levels[0])
        if len(retention) != 1 or retention[0]["Day"] != 0:
            fail("no first-day retention record: %s" % retention)
        for kind, first in (("resource", resource[0]), ("ads", ads[0]), ("retention", retention[0]),
                            ("level", levels[0])):
            if first["GameId"] != "paw-dev" or first["ApiId"] != 1:
                fail("the %s record's header: GameId %s, ApiId %s" % (kind, first["GameId"], first["ApiId"]))

        # A minute without the collector: what waits stays queued.
        collector.stop()
        for seconds in (7, 9, 11):
            keep_screen_open(console, seconds)
        pump(console)
        console.ask({"cmd": "clock", "add": 60})
        console.ask({"cmd": "advance", "seconds": 2})
        state = pump(console)
        if state["waiting"] != 3 or state["failed"] == 0:
            fail("the records did not wait for the collector: %s" % state)
        collector.start()
        state = pump(console)
        later = [r for r in records(out, "session-log") if r["GameMode"] == "SettingUI"]
        times = sorted(r["SessionTime"] for r in later[1:])
        # Each screen was open its seconds plus the frames around the clock's jump.
        if state["waiting"] != 0 or len(times) != 3 or any(not s <= t <= s + 2 for s, t in zip((7, 9, 11), times)):
            fail("the waiting records did not arrive once the collector was back: %s, %s"
                 % (state, [r["SessionTime"] for r in later]))
        numbers = [r["ApiId"] for r in later]
        if numbers != sorted(set(numbers)):
            fail("a session record arrived twice or out of its numbers: %s" % numbers)
        code = console.close()
        collector.stop()
        if code != 0:
            fail("the console ended with %d" % code)
        print("publisher: resource, ads, level, retention and %d session records; 3 kept through a minute "
              "without the collector" % len(later))
    print("ok")


if __name__ == "__main__":
    main()
