"""A small client of the browser's DevTools protocol over the pipe Chromium opens with
--remote-debugging-pipe (file descriptors 3 and 4, one JSON message ended by a NUL each way):
nothing to install beyond the browser and Python.

  with Browser() as browser:
      page = browser.new_page(width, height, scale)
      page.navigate(url)
      page.wait_for_console(lambda line: line.startswith("done"), timeout=60)
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class ProtocolError(RuntimeError):
    pass


class Browser:
    """Headless Chromium with WebGL2 on the CPU (SwiftShader), in real time."""

    def __init__(self, executable=None, extra_args=(), sound_without_gesture=True):
        """`sound_without_gesture` lets pages start sound before any input; without it the
        browser keeps a page's audio suspended until the first touch or key, as a phone does."""
        self.executable = executable or find_chromium()
        self.sound_without_gesture = sound_without_gesture
        if not self.executable:
            raise RuntimeError("no chromium on the path (scripts/deps.sh installs it)")
        self.extra_args = list(extra_args)
        self._next_id = 0
        self._lock = threading.Lock()
        self._answers = {}
        self._answered = threading.Condition(self._lock)
        self._listeners = []  # (session, callback)
        self._closed = False

    def __enter__(self):
        self.profile = tempfile.mkdtemp(prefix="doorrace-chromium-")
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()

        def place_pipes():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)

        args = [
            self.executable, "--headless=new", "--remote-debugging-pipe",
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
            "--no-first-run", "--no-default-browser-check", "--disable-extensions",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
            "--disable-backgrounding-occluded-windows", "--no-sandbox", "--mute-audio",
            *(["--autoplay-policy=no-user-gesture-required"] if self.sound_without_gesture else []),
            f"--user-data-dir={self.profile}", *self.extra_args, "about:blank",
        ]
        self.process = subprocess.Popen(args, preexec_fn=place_pipes, close_fds=False,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        return self

    def __exit__(self, *exc):
        try:
            self.send("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self._closed = True
        for fd in (self._to_child,):
            try:
                os.close(fd)
            except OSError:
                pass
        shutil.rmtree(self.profile, ignore_errors=True)

    def _read(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self._from_child, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self._lock:
                    self._closed = True
                    self._answered.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                self._dispatch(json.loads(raw))

    def _dispatch(self, message):
        if "id" in message:
            with self._lock:
                self._answers[message["id"]] = message
                self._answered.notify_all()
            return
        with self._lock:
            listeners = list(self._listeners)
        for session, callback in listeners:
            if message.get("sessionId") == session:
                callback(message["method"], message.get("params", {}))

    def listen(self, session, callback):
        with self._lock:
            self._listeners.append((session, callback))

    def send(self, method, params=None, session=None, timeout=30):
        with self._lock:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self._to_child, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while ident not in self._answers:
                left = deadline - time.monotonic()
                if self._closed or left <= 0:
                    raise ProtocolError(f"{method}: no answer from the browser")
                self._answered.wait(left)
            answer = self._answers.pop(ident)
        if "error" in answer:
            raise ProtocolError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def new_page(self, width=390, height=844, scale=1.0, touch=False):
        target = self.send("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = self.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        return Page(self, session, width, height, scale, touch)


class Page:
    """One tab: its console lines, navigation, touch input, screenshots and evaluation."""

    def __init__(self, browser, session, width, height, scale, touch):
        self.browser = browser
        self.session = session
        self.lines = []
        self.errors = []
        self.transferred = 0  # bytes over the wire (after gzip) since the last navigation
        self._changed = threading.Condition()
        browser.listen(session, self._event)
        for domain in ("Runtime", "Page", "Network"):
            self.send(f"{domain}.enable")
        self.send("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": touch})
        if touch:
            self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})

    def send(self, method, params=None, timeout=30):
        return self.browser.send(method, params, session=self.session, timeout=timeout)

    def _event(self, method, params):
        with self._changed:
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params["args"])
                self.lines.extend(text.split("\n"))
            elif method == "Network.loadingFinished":
                self.transferred += int(params.get("encodedDataLength", 0))
            elif method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                self.errors.append(details.get("exception", {}).get("description", details.get("text")))
            self._changed.notify_all()

    def navigate(self, url):
        with self._changed:
            self.lines.clear()
            self.transferred = 0
        self.send("Page.navigate", {"url": url})

    def reload(self):
        with self._changed:
            self.lines.clear()
        self.send("Page.reload", {"ignoreCache": False})

    def wait_for_console(self, matches, timeout):
        """The first console line that `matches`; raises TimeoutError with the lines so far."""
        deadline = time.monotonic() + timeout
        seen = 0
        with self._changed:
            while True:
                for line in self.lines[seen:]:
                    if matches(line):
                        return line
                seen = len(self.lines)
                if self.errors:
                    raise RuntimeError("the page failed: " + "; ".join(self.errors))
                left = deadline - time.monotonic()
                if left <= 0:
                    raise TimeoutError("waited %.0f s; the console said:\n%s" % (timeout, "\n".join(self.lines[-40:])))
                self._changed.wait(min(left, 0.5))

    def evaluate(self, expression, timeout=30):
        result = self.send("Runtime.evaluate", {
            "expression": expression, "returnByValue": True, "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise RuntimeError(f"{expression}: {details.get('exception', {}).get('description', details.get('text'))}")
        return result["result"].get("value")

    def touch(self, kind, x, y):
        """A touch at CSS pixels from the page's top-left: kind is start, move or end."""
        points = [] if kind == "end" else [{"x": x, "y": y}]
        self.send("Input.dispatchTouchEvent", {"type": "touch" + kind.capitalize(), "touchPoints": points})

    def tap(self, x, y, hold=0.08):
        self.touch("start", x, y)
        time.sleep(hold)
        self.touch("end", x, y)

    # DOM key values and the Windows key codes the protocol wants beside them.
    KEY_CODES = {"Enter": 13, "Escape": 27, "Tab": 9, " ": 32, "ArrowLeft": 37, "ArrowUp": 38,
                 "ArrowRight": 39, "ArrowDown": 40}

    def key(self, key):
        """A key pressed and let go, by its DOM key value ("Escape", "Enter", "Tab", ...)."""
        params = {"key": key, "code": "Space" if key == " " else key,
                  "windowsVirtualKeyCode": self.KEY_CODES[key]}
        self.send("Input.dispatchKeyEvent", dict(params, type="rawKeyDown"))
        self.send("Input.dispatchKeyEvent", dict(params, type="keyUp"))

    def wheel(self, x, y, delta_y):
        """The mouse wheel turned at CSS pixels (x, y); a notch is 100 (positive: towards the player)."""
        self.send("Input.dispatchMouseEvent", {"type": "mouseWheel", "x": x, "y": y, "deltaX": 0, "deltaY": delta_y})

    def screenshot(self, path):
        data = self.send("Page.captureScreenshot", {"format": "png"})["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))
