#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1: the right types for the wasm, the data package and the
page, gzip where the browser takes it, and the cross-origin isolation headers the page's worker
threads need (shared memory is only given to an isolated page).

  scripts/web-serve.py DIR [--port N]   prints "serving http://127.0.0.1:<port>/" once it listens
"""
import argparse
import gzip
import http.server
import os
import sys

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".png": "image/png",
}
# What is worth packing on the way (the wasm and the data package shrink to about a third).
PACKED = {".html", ".js", ".wasm", ".data", ".json"}


_packed = {}  # path -> (modification time, gzip bytes)


def packed(path):
    stamp = os.stat(path).st_mtime_ns
    cached = _packed.get(path)
    if not cached or cached[0] != stamp:
        with open(path, "rb") as f:
            cached = _packed[path] = (stamp, gzip.compress(f.read(), compresslevel=6))
    return cached[1]


class Handler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        return TYPES.get(os.path.splitext(path)[1], "application/octet-stream")

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        ext = os.path.splitext(path)[1]
        wants_gzip = "gzip" in self.headers.get("Accept-Encoding", "")
        if ext not in PACKED or not wants_gzip or not os.path.isfile(path):
            return super().send_head()
        body = packed(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return _Body(body)

    def log_message(self, fmt, *args):
        pass


class _Body:
    """The packed bytes, handed to the base class as the file it copies out."""

    def __init__(self, data):
        self.data = data

    def read(self, n=-1):
        chunk, self.data = (self.data, b"") if n < 0 else (self.data[:n], self.data[n:])
        return chunk

    def close(self):
        pass


def main():
    parser = argparse.ArgumentParser(description="Serves the web build on 127.0.0.1")
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=0, help="0: any free port")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"no index.html in {args.dir}: build the web version first")
    os.chdir(args.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print(f"serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
