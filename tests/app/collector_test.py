#!/usr/bin/env python3
"""The developers' collector as a process: `pawmporium collector --port 0` prints the port it
picked, records each JSON post on one line of <path>.jsonl, answers 400 to a body that is not
JSON and 404 to anything but a POST to a plain path, answers the configuration request with the
--config file (or an empty configuration) and records it too, fails every request with
--fail-rate 1, logs one line per request and ends cleanly on SIGTERM and SIGINT. A page served
from this machine may post across origins (the browser's question answered, every answer naming
the page's origin, failures included); a page from anywhere else is named in no answer.

    collector_test.py BINARY
"""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

CONFIG_PATH = "/kapigateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters"
CONFIG_RECORDS = "getRemoteConfigsByFilters.jsonl"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


class Collector:
    def __init__(self, binary, out, *extra):
        self.proc = subprocess.Popen([binary, "collector", "--port", "0", "--out", out, *extra],
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        first = self.proc.stdout.readline()
        m = re.fullmatch(r"collector listening on http://127\.0\.0\.1:(\d+)\n", first)
        if not m:
            self.proc.kill()
            fail("unexpected first line %r (stderr: %s)" % (first, self.proc.stderr.read()))
        self.port = int(m.group(1))
        check(self.port > 0, "port 0 printed")

    def request(self, method, path, body=None, headers=None):
        status, text, _ = self.exchange(method, path, body, headers)
        return status, text

    def exchange(self, method, path, body=None, headers=None):
        """The status, the body and the headers of the answer."""
        data = body.encode() if isinstance(body, str) else body
        req = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, path), data=data, method=method,
                                     headers={"Content-Type": "application/json", **(headers or {})})
        try:
            with urllib.request.urlopen(req, timeout=30) as answer:
                return answer.status, answer.read().decode(), answer.headers
        except urllib.error.HTTPError as e:
            return e.code, e.read().decode(), e.headers

    def stop(self, sig=signal.SIGTERM):
        self.proc.send_signal(sig)
        try:
            out, _ = self.proc.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            fail("the collector did not end on %s" % sig)
        check(self.proc.returncode == 0, "exit code %s on %s" % (self.proc.returncode, sig))
        return out.splitlines()


def lines(path):
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return f.read().splitlines()


def records_and_answers(binary, tmp):
    out = os.path.join(tmp, "plain", "records")  # made by the collector
    c = Collector(binary, out)
    pretty = json.dumps({"event": "resource", "amount": 12.5, "tags": ["a", "b"]}, indent=2)
    check(c.request("POST", "/resource-log", pretty) == (200, "{}"), "a record is answered {}")
    check(c.request("POST", "/resource-log", '{"event":"second"}')[0] == 200, "a second record")
    check(c.request("POST", "/exception-log", '{"error":"boom"}')[0] == 200, "another path")
    status, _ = c.request("POST", "/resource-log", "{not json")
    check(status == 400, "a body that is not JSON answers 400, not %d" % status)
    cases = [("GET", "/resource-log", None), ("PUT", "/resource-log", "{}"), ("POST", "/a/b", "{}"),
             ("POST", "/under_score", "{}"), ("POST", "/", "{}"), ("POST", "/..", "{}")]
    for method, path, body in cases:
        status, _ = c.request(method, path, body)
        check(status == 404, "%s %s answers 404, not %d" % (method, path, status))
    status, answer = c.request("POST", CONFIG_PATH, '{"RunningAbTesting":"","Properties":[]}')
    check(status == 200, "the configuration request answers 200, not %d" % status)
    check(json.loads(answer) == {"RunningAbTesting": "", "Configs": []}, "no --config: an empty configuration")
    log = c.stop(signal.SIGINT)

    resource = lines(os.path.join(out, "resource-log.jsonl"))
    check(len(resource) == 2, "two resource records, got %r" % resource)
    check(json.loads(resource[0]) == json.loads(pretty) and "\n" not in resource[0], "the record on one line")
    check(json.loads(resource[1]) == {"event": "second"}, "records in order")
    check([json.loads(x) for x in lines(os.path.join(out, "exception-log.jsonl"))] == [{"error": "boom"}],
          "each path has its own file")
    check(lines(os.path.join(out, CONFIG_RECORDS)) == ['{"Properties":[],"RunningAbTesting":""}'],
          "the configuration request is recorded")
    check(sorted(os.listdir(out)) == sorted(["resource-log.jsonl", "exception-log.jsonl", CONFIG_RECORDS]),
          "nothing else written: %r" % os.listdir(out))
    check("POST /resource-log 200" in log and "POST /resource-log 400" in log and "GET /resource-log 404" in log,
          "one line per request: %r" % log)


def config_delay_and_failures(binary, tmp):
    config = os.path.join(tmp, "config.json")
    answer = '{"RunningAbTesting":"B","Configs":[{"Name":"config1","Value":7,"AbTesting":true}]}'
    with open(config, "w") as f:
        f.write(answer)
    out = os.path.join(tmp, "configured")
    c = Collector(binary, out, "--config", config, "--delay-ms", "20")
    check(c.request("POST", CONFIG_PATH, "{}") == (200, answer), "the configuration answer is the file's text")
    c.stop()

    out = os.path.join(tmp, "failing")
    c = Collector(binary, out, "--fail-rate", "1", "--seed", "7")
    for path in ["/resource-log", CONFIG_PATH]:
        status, _ = c.request("POST", path, "{}")
        check(status == 500, "--fail-rate 1: %s answers 500, not %d" % (path, status))
    log = c.stop()
    check(os.listdir(out) == [], "a failed request records nothing: %r" % os.listdir(out))
    check("POST /resource-log 500" in log, "the failure is logged: %r" % log)


LOOPBACK_PAGES = ["http://127.0.0.1:8080", "http://localhost:3000", "http://[::1]:8080", "https://localhost",
                  "http://127.0.0.1"]
OTHER_PAGES = ["http://example.com", "http://127.0.0.1.example.com", "http://localhost.example.com:80",
               "http://127.0.0.1:8080/", "http://127.0.0.2", "null", "file://", "ftp://127.0.0.1"]


def pages_on_this_machine(binary, tmp):
    out = os.path.join(tmp, "pages")
    c = Collector(binary, out)
    question = {"Access-Control-Request-Method": "POST", "Access-Control-Request-Headers": "content-type,game-id"}
    for origin in LOOPBACK_PAGES:
        status, body, headers = c.exchange("OPTIONS", CONFIG_PATH, None, {"Origin": origin, **question})
        check(status == 204 and body == "", "%s: the question answers 204, not %d %r" % (origin, status, body))
        check(headers.get("Access-Control-Allow-Origin") == origin, "%s: allowed: %r" % (origin, dict(headers)))
        check("POST" in headers.get("Access-Control-Allow-Methods", ""), "%s: POST allowed" % origin)
        allowed = {h.strip().lower() for h in headers.get("Access-Control-Allow-Headers", "").split(",")}
        check({"content-type", "game-id"} <= allowed, "%s: the game's headers allowed: %r" % (origin, allowed))
        status, _, headers = c.exchange("POST", "/resource-log", '{"from":"%s"}' % origin, {"Origin": origin})
        check(status == 200 and headers.get("Access-Control-Allow-Origin") == origin,
              "%s: the post is answered to the page: %d %r" % (origin, status, dict(headers)))
    for origin in OTHER_PAGES:
        for method, body in [("OPTIONS", None), ("POST", "{}")]:
            _, _, headers = c.exchange(method, "/resource-log", body, {"Origin": origin, **question})
            check("Access-Control-Allow-Origin" not in headers, "%s %s: not allowed: %r" % (origin, method, dict(headers)))
    c.stop()
    records = [json.loads(x)["from"] for x in lines(os.path.join(out, "resource-log.jsonl")) if "from" in x]
    check(records == LOOPBACK_PAGES, "the questions record nothing: %r" % records)

    # A failure made on purpose still reaches the page as a failure, and the question is not failed.
    c = Collector(binary, os.path.join(tmp, "pages-failing"), "--fail-rate", "1")
    origin = LOOPBACK_PAGES[0]
    status, _, headers = c.exchange("OPTIONS", "/resource-log", None, {"Origin": origin, **question})
    check(status == 204, "--fail-rate 1: the question still answers 204, not %d" % status)
    status, _, headers = c.exchange("POST", "/resource-log", "{}", {"Origin": origin})
    check(status == 500 and headers.get("Access-Control-Allow-Origin") == origin,
          "the page reads the 500: %d %r" % (status, dict(headers)))
    c.stop()


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        records_and_answers(binary, tmp)
        config_delay_and_failures(binary, tmp)
        pages_on_this_machine(binary, tmp)
    print("collector: ok")


if __name__ == "__main__":
    main()
