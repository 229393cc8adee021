"""A stand-in for the game's web services on 127.0.0.1 (the remote configuration, the analytics
collector): keeps every posted body with its path and type, answers "{}" (which the game takes as
no news), and lets the page's origin post to it.

  with LoopbackServer() as server:
      ... server.url + "events" ...
      posts = server.wait_until("/events", lambda posts: len(posts) >= 1, timeout=5)
"""
import http.server
import threading
import time


class LoopbackServer:
    def __init__(self):
        posts = self.posts = []  # (path, content type, body text), in arrival order

        class Handler(http.server.BaseHTTPRequestHandler):
            def cors(self):
                self.send_header("Access-Control-Allow-Origin", "*")
                self.send_header("Access-Control-Allow-Headers", "*")
                self.send_header("Access-Control-Allow-Methods", "POST")

            def do_OPTIONS(self):
                self.send_response(204)
                self.cors()
                self.end_headers()

            def do_POST(self):
                body = self.rfile.read(int(self.headers.get("Content-Length", 0))).decode()
                posts.append((self.path, self.headers.get("Content-Type"), body))
                self.send_response(200)
                self.cors()
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", "2")
                self.end_headers()
                self.wfile.write(b"{}")

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.server.shutdown()
        self.server.server_close()

    def posted(self, path=None):
        """(content type, body) of what was posted to `path` (None: anywhere), in order."""
        return [(kind, body) for p, kind, body in list(self.posts) if path is None or p == path]

    def wait_until(self, path, enough, timeout):
        """What was posted to `path` (None: anywhere) once `enough` of it holds, or when `timeout`
        seconds are over."""
        deadline = time.monotonic() + timeout
        while not enough(self.posted(path)) and time.monotonic() < deadline:
            time.sleep(0.1)
        return self.posted(path)
