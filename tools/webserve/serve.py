#!/usr/bin/env python3
"""Serves the browser build (build/web/) to a browser on this machine.

    serve.py DIR [--port N] [--host 127.0.0.1] [--deploy FILE]

Binds the loopback address unless --host names another. --port 0 takes a free port; the line
`serving DIR on http://HOST:PORT/` is printed once the socket listens, so a caller can read the
port from it. The module runs threads on SharedArrayBuffer, which the browser only hands to a
cross-origin isolated page, so every answer carries the isolation headers. Files are gzip-encoded
for a client that accepts it (the page's download is then what a player's browser would fetch).
Answers carry an ETag, so a browser's copy is checked with a 304 rather than fetched again. Paths
that leave DIR, through `..` or a link, are not found. --deploy FILE is served as the site's
/deploy.json in place of DIR's own, so the page can be pointed at services (the developers'
collector) without touching the build. SIGINT and SIGTERM stop it with exit code 0.
"""
import argparse
import gzip
import http.server
import mimetypes
import os
import signal
import socket
import sys
import threading
import urllib.parse

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".mjs": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".css": "text/css; charset=utf-8",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".ttf": "font/ttf",
    ".otf": "font/otf",
    ".woff": "font/woff",
    ".woff2": "font/woff2",
    ".ogg": "audio/ogg",
    ".wav": "audio/wav",
    ".mp3": "audio/mpeg",
    ".txt": "text/plain; charset=utf-8",
}

# Already compressed: gzip would only cost time.
NOT_COMPRESSED = {".png", ".jpg", ".jpeg", ".webp", ".ogg", ".mp3", ".woff", ".woff2", ".gz"}

ISOLATION_HEADERS = {
    "Cross-Origin-Opener-Policy": "same-origin",
    "Cross-Origin-Embedder-Policy": "require-corp",
    "Cross-Origin-Resource-Policy": "same-origin",
}

LOOPBACK_HOST = "127.0.0.1"


def content_type(path):
    ext = os.path.splitext(path)[1].lower()
    if ext in CONTENT_TYPES:
        return CONTENT_TYPES[ext]
    guessed, _ = mimetypes.guess_type(path)
    return guessed or "application/octet-stream"


def accepts_gzip(header):
    """Whether an Accept-Encoding value takes gzip (a q of 0 refuses it)."""
    for part in (header or "").split(","):
        fields = [f.strip() for f in part.split(";")]
        if fields[0].lower() not in ("gzip", "*"):
            continue
        q = 1.0
        for f in fields[1:]:
            if f.lower().startswith("q="):
                try:
                    q = float(f[2:])
                except ValueError:
                    q = 0.0
        return q > 0
    return False


class GzipCache:
    """Compressed copies of the files served, kept while the file's size and time stay the same
    (the wasm is compressed once, not on every reload)."""

    def __init__(self):
        self._lock = threading.Lock()
        self._entries = {}

    def get(self, path, stat, raw):
        key = (stat.st_size, stat.st_mtime_ns)
        with self._lock:
            entry = self._entries.get(path)
            if entry and entry[0] == key:
                return entry[1]
        packed = gzip.compress(raw, compresslevel=6, mtime=0)
        with self._lock:
            self._entries[path] = (key, packed)
        return packed


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "webserve"
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self._serve(send_body=True)

    def do_HEAD(self):
        self._serve(send_body=False)

    def log_message(self, format, *args):
        if self.server.verbose:
            sys.stderr.write("%s %s\n" % (self.address_string(), format % args))

    def _resolve(self):
        """The file the request names inside the site folder, or None."""
        url_path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        if "\0" in url_path or "\\" in url_path:
            return None
        parts = [p for p in url_path.split("/") if p not in ("", ".")]
        if ".." in parts:
            return None
        if parts == ["deploy.json"] and self.server.deploy:
            return self.server.deploy
        root = self.server.root
        candidate = os.path.realpath(os.path.join(root, *parts))
        if candidate != root and not candidate.startswith(root + os.sep):
            return None
        if os.path.isdir(candidate):
            candidate = os.path.join(candidate, "index.html")
        return candidate if os.path.isfile(candidate) else None

    def _serve(self, send_body):
        path = self._resolve()
        if path is None:
            self._send_plain(404, "not found\n", send_body)
            return
        try:
            with open(path, "rb") as f:
                stat = os.fstat(f.fileno())
                body = f.read()
        except OSError:
            self._send_plain(404, "not found\n", send_body)
            return
        encoding = None
        compressible = os.path.splitext(path)[1].lower() not in NOT_COMPRESSED
        if compressible and accepts_gzip(self.headers.get("Accept-Encoding")):
            body = self.server.gzip_cache.get(path, stat, body)
            encoding = "gzip"
        # no-cache makes the browser ask again each time; the tag lets it keep its copy (each
        # thread's worker loads the module's script once more).
        etag = '"%x-%x%s"' % (stat.st_size, stat.st_mtime_ns, "-gz" if encoding else "")
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            self.send_header("ETag", etag)
            if compressible:
                self.send_header("Vary", "Accept-Encoding")
            self._send_common_headers()
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("ETag", etag)
        self.send_header("Content-Type", content_type(path))
        self.send_header("Content-Length", str(len(body)))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if compressible:
            self.send_header("Vary", "Accept-Encoding")
        self._send_common_headers()
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def _send_plain(self, status, text, send_body):
        body = text.encode()
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(body)))
        self._send_common_headers()
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def _send_common_headers(self):
        for name, value in ISOLATION_HEADERS.items():
            self.send_header(name, value)
        self.send_header("Cache-Control", "no-cache")


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, address, root, verbose=False, deploy=None):
        if ":" in address[0]:
            self.address_family = socket.AF_INET6
        super().__init__(address, SiteHandler)
        self.root = os.path.realpath(root)
        self.deploy = os.path.realpath(deploy) if deploy else None
        self.verbose = verbose
        self.gzip_cache = GzipCache()


def parse_args(argv):
    parser = argparse.ArgumentParser(description="Serve the browser build on this machine.")
    parser.add_argument("dir", help="the folder to serve (build/web)")
    parser.add_argument("--port", type=int, default=8000, help="the port; 0 takes a free one (default 8000)")
    parser.add_argument("--host", default=None,
                        help="the address to bind (default %s; another one only when named here)" % LOOPBACK_HOST)
    parser.add_argument("--verbose", action="store_true", help="log every request to standard error")
    parser.add_argument("--deploy", metavar="FILE",
                        help="serve FILE as /deploy.json, the deployment settings the page reads at start")
    args = parser.parse_args(argv)
    if not 0 <= args.port <= 65535:
        parser.error("--port must lie in 0..65535")
    if not os.path.isdir(args.dir):
        parser.error("%s is not a folder" % args.dir)
    if args.deploy is not None and not os.path.isfile(args.deploy):
        parser.error("--deploy: %s is not a file" % args.deploy)
    return args


def main(argv=None):
    args = parse_args(sys.argv[1:] if argv is None else argv)
    host = args.host if args.host is not None else LOOPBACK_HOST
    try:
        server = SiteServer((host, args.port), args.dir, verbose=args.verbose, deploy=args.deploy)
    except OSError as e:
        print("serve.py: cannot listen on %s:%d: %s" % (host, args.port, e.strerror or e), file=sys.stderr)
        return 1

    def stop(signum, frame):
        # shutdown() waits for serve_forever to return, so it cannot run on the serving thread.
        threading.Thread(target=server.shutdown, daemon=True).start()

    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)
    port = server.server_address[1]
    shown_host = "[%s]" % host if ":" in host else host
    print("serving %s on http://%s:%d/" % (args.dir, shown_host, port), flush=True)
    try:
        server.serve_forever(poll_interval=0.2)
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
