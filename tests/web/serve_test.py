#!/usr/bin/env python3
"""The browser build's static server: run as a process, the way `./dev web serve` and the
end-to-end test start it, against a small site folder made here.

    serve_test.py [path/to/serve.py]
"""
import gzip
import http.client
import os
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "tools", "webserve", "serve.py")

FILES = {
    "index.html": b"<!doctype html><title>paw</title>" + b"<p>shop</p>" * 200,
    "pawmporium.js": b"var Module = {};\n" * 300,
    "pawmporium.wasm": b"\0asm\1\0\0\0" + bytes(4000),
    "pawmporium.data": bytes(range(256)) * 20,
    "fonts/Shop.ttf": b"\0\1\0\0" + bytes(1000),
    "sprites/coin.png": b"\x89PNG\r\n\x1a\n" + bytes(600),
}


class Server:
    def __init__(self, site, *args):
        self.process = subprocess.Popen([sys.executable, SERVE, site, *args], stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE, text=True)
        self.line = self.process.stdout.readline().strip()
        if not self.line.startswith("serving "):
            self.process.kill()
            raise AssertionError("no serving line: %r %s" % (self.line, self.process.stderr.read()))
        self.host, port = self.line.rsplit("//", 1)[1].rstrip("/").rsplit(":", 1)
        self.port = int(port)

    def get(self, path, headers=None, method="GET"):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=10)
        try:
            connection.request(method, path, headers=headers or {})
            response = connection.getresponse()
            return response.status, {k.lower(): v for k, v in response.getheaders()}, response.read()
        finally:
            connection.close()

    def stop(self, signum=signal.SIGTERM):
        if self.process.poll() is None:
            self.process.send_signal(signum)
        try:
            return self.process.wait(timeout=10)
        finally:
            self.process.stdout.close()
            self.process.stderr.close()


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="paw-serve-")
        cls.site = os.path.join(cls.scratch.name, "web")
        for name, data in FILES.items():
            path = os.path.join(cls.site, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        with open(os.path.join(cls.scratch.name, "secret.txt"), "w") as f:
            f.write("outside the site")
        os.symlink(os.path.join(cls.scratch.name, "secret.txt"), os.path.join(cls.site, "link.txt"))
        cls.server = Server(cls.site, "--port", "0")

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.scratch.cleanup()

    def test_port_zero_takes_a_free_port_on_loopback_and_says_where(self):
        self.assertEqual(self.server.line, "serving %s on http://127.0.0.1:%d/" % (self.site, self.server.port))
        self.assertNotEqual(self.server.port, 0)
        # Bound to 127.0.0.1 alone: another loopback address of this machine finds nothing there.
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.2", self.server.port), timeout=5).close()

    def test_every_file_has_its_type_and_the_isolation_headers(self):
        cases = [
            ("/", "text/html; charset=utf-8", FILES["index.html"]),
            ("/pawmporium.js", "text/javascript; charset=utf-8", FILES["pawmporium.js"]),
            ("/pawmporium.wasm", "application/wasm", FILES["pawmporium.wasm"]),
            ("/pawmporium.data", "application/octet-stream", FILES["pawmporium.data"]),
            ("/fonts/Shop.ttf", "font/ttf", FILES["fonts/Shop.ttf"]),
            ("/sprites/coin.png?v=2", "image/png", FILES["sprites/coin.png"]),
        ]
        for path, content_type, body in cases:
            with self.subTest(path=path):
                status, headers, got = self.server.get(path)
                self.assertEqual(status, 200)
                self.assertEqual(headers["content-type"], content_type)
                self.assertEqual(headers["cross-origin-opener-policy"], "same-origin")
                self.assertEqual(headers["cross-origin-embedder-policy"], "require-corp")
                self.assertEqual(headers["cross-origin-resource-policy"], "same-origin")
                self.assertEqual(headers["cache-control"], "no-cache")
                self.assertNotIn("content-encoding", headers)
                self.assertEqual(got, body)
                self.assertEqual(int(headers["content-length"]), len(body))

    def test_gzip_only_when_the_request_accepts_it(self):
        cases = [
            ("gzip, deflate, br", True),
            ("br;q=1.0, gzip;q=0.5", True),
            ("*", True),
            ("gzip;q=0", False),
            ("deflate", False),
            ("identity", False),
        ]
        for accept, packed in cases:
            with self.subTest(accept=accept):
                status, headers, got = self.server.get("/pawmporium.wasm", {"Accept-Encoding": accept})
                self.assertEqual(status, 200)
                self.assertEqual(headers["vary"], "Accept-Encoding")
                self.assertEqual(int(headers["content-length"]), len(got))
                if packed:
                    self.assertEqual(headers["content-encoding"], "gzip")
                    self.assertLess(len(got), len(FILES["pawmporium.wasm"]))
                    self.assertEqual(gzip.decompress(got), FILES["pawmporium.wasm"])
                else:
                    self.assertNotIn("content-encoding", headers)
                    self.assertEqual(got, FILES["pawmporium.wasm"])
        # A picture is compressed already; it is sent as it is.
        _, headers, got = self.server.get("/sprites/coin.png", {"Accept-Encoding": "gzip"})
        self.assertNotIn("content-encoding", headers)
        self.assertEqual(got, FILES["sprites/coin.png"])

    def test_head_sends_the_headers_without_the_body(self):
        status, headers, got = self.server.get("/pawmporium.data", method="HEAD")
        self.assertEqual((status, got), (200, b""))
        self.assertEqual(int(headers["content-length"]), len(FILES["pawmporium.data"]))

    def test_a_copy_the_client_holds_is_answered_not_modified_until_the_file_changes(self):
        path = os.path.join(self.site, "pawmporium.js")
        for accept in ("identity", "gzip"):
            with self.subTest(accept=accept):
                _, headers, _ = self.server.get("/pawmporium.js", {"Accept-Encoding": accept})
                tag = headers["etag"]
                status, again, body = self.server.get("/pawmporium.js", {"Accept-Encoding": accept,
                                                                         "If-None-Match": tag})
                self.assertEqual((status, body), (304, b""))
                self.assertEqual(again["cross-origin-embedder-policy"], "require-corp")
                other = "gzip" if accept == "identity" else "identity"
                status, _, _ = self.server.get("/pawmporium.js", {"Accept-Encoding": other, "If-None-Match": tag})
                self.assertEqual(status, 200, "the other encoding is another copy")
        _, headers, _ = self.server.get("/pawmporium.js")
        tag = headers["etag"]
        try:
            with open(path, "ab") as f:
                f.write(b"// rebuilt\n")
            status, _, body = self.server.get("/pawmporium.js", {"If-None-Match": tag})
            self.assertEqual(status, 200)
            self.assertTrue(body.endswith(b"// rebuilt\n"))
        finally:
            with open(path, "wb") as f:
                f.write(FILES["pawmporium.js"])

    def test_paths_outside_the_site_and_missing_files_are_not_found(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/fonts/../../secret.txt", "/fonts/%2E%2E%2F..%2Fsecret.txt",
                     "/link.txt", "/..%5csecret.txt", "/index.html%00.js", "/missing.wasm", "/fonts/"]:
            with self.subTest(path=path):
                status, headers, got = self.server.get(path)
                self.assertEqual(status, 404)
                self.assertNotIn(b"outside the site", got)
                self.assertEqual(headers["cross-origin-resource-policy"], "same-origin")


class LifecycleTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.TemporaryDirectory(prefix="paw-serve-")
        with open(os.path.join(self.scratch.name, "index.html"), "w") as f:
            f.write("shop")

    def tearDown(self):
        self.scratch.cleanup()

    def test_sigint_and_sigterm_stop_it_cleanly_and_free_the_port(self):
        for signum in (signal.SIGINT, signal.SIGTERM):
            with self.subTest(signal=signum.name):
                server = Server(self.scratch.name, "--port", "0")
                self.assertEqual(server.get("/")[0], 200)
                started = time.monotonic()
                self.assertEqual(server.stop(signum), 0)
                self.assertLess(time.monotonic() - started, 5)
                with socket.socket() as s:
                    s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
                    s.bind(("127.0.0.1", server.port))

    def test_another_address_only_when_named(self):
        server = Server(self.scratch.name, "--port", "0", "--host", "127.0.0.2")
        try:
            self.assertEqual(server.line, "serving %s on http://127.0.0.2:%d/" % (self.scratch.name, server.port))
            self.assertEqual(server.get("/")[2], b"shop")
        finally:
            server.stop()

    def test_deploy_names_the_file_served_as_the_sites_settings(self):
        with open(os.path.join(self.scratch.name, "deploy.json"), "w") as f:
            f.write('{"logHost":""}')
        settings = os.path.join(self.scratch.name, "..", os.path.basename(self.scratch.name) + "-deploy.json")
        with open(settings, "w") as f:
            f.write('{"logHost":"http://127.0.0.1:9"}')
        try:
            server = Server(self.scratch.name, "--port", "0", "--deploy", settings)
            try:
                status, headers, body = server.get("/deploy.json")
                self.assertEqual((status, body), (200, b'{"logHost":"http://127.0.0.1:9"}'))
                self.assertEqual(headers["content-type"], "application/json")
                self.assertEqual(server.get("/./deploy.json")[2], body)
                self.assertEqual(server.get("/")[2], b"shop")
            finally:
                server.stop()
            server = Server(self.scratch.name, "--port", "0")
            try:
                self.assertEqual(server.get("/deploy.json")[2], b'{"logHost":""}', "without it, the folder's own")
            finally:
                server.stop()
            missing = subprocess.run([sys.executable, SERVE, self.scratch.name, "--deploy", settings + ".gone"],
                                     capture_output=True, text=True, timeout=10)
            self.assertEqual(missing.returncode, 2)
            self.assertIn("is not a file", missing.stderr)
        finally:
            os.remove(settings)

    def test_a_port_in_use_is_an_error_not_a_hang(self):
        with socket.socket() as taken:
            taken.bind(("127.0.0.1", 0))
            taken.listen()
            result = subprocess.run([sys.executable, SERVE, self.scratch.name, "--port", str(taken.getsockname()[1])],
                                    capture_output=True, text=True, timeout=10)
        self.assertEqual(result.returncode, 1)
        self.assertIn("cannot listen", result.stderr)
        self.assertEqual(result.stdout, "")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1].endswith(".py"):
        SERVE = sys.argv.pop(1)
    unittest.main()
