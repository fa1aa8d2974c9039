"""How long a test server of tests/net runs: until its standard input closes
(the test's fixture goes), on SIGTERM, or after max_seconds in any case."""
import sys
import threading
import time


def serve_until_stopped(serve_once, max_seconds):
    """Calls serve_once() (which returns within a short time) until then."""
    stop = threading.Event()

    def watch_stdin():
        sys.stdin.buffer.read()
        stop.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    deadline = time.monotonic() + max_seconds
    while not stop.is_set() and time.monotonic() < deadline:
        serve_once()
