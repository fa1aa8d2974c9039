#!/usr/bin/env python3
"""The demo's FTP server (pyftpdlib) for the servers of a project on this machine.

Usage: sample_ftp_server.py HOST PORT ACCOUNTS HOME

ACCOUNTS has lines "user TAB password TAB folder" (one per folder) and
"user TAB password TAB path TAB file" (a small sample file at path, for the
entries that fetch one); texts in the project's code page, matched byte for
byte. Each user gets a home folder of its own below HOME, holding the folders
and files given, and may read and write there.
HOME is the server's: it is removed, with what clients stored, when the server
ends. HOST must be a loopback address. PORT 0 takes a free port.
Prints "PORT <n>" once it listens; ends when its standard input closes, on
SIGTERM, or after MAX_SECONDS in any case. Logs nothing.
"""
import logging
import os
import shutil
import sys
import threading
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

MAX_SECONDS = 8 * 3600
LOOPBACK = ("127.0.0.1", "::1")


def read_accounts(path):
    accounts = {}
    with open(path, "rb") as f:
        for line in f.read().decode("latin-1").split("\n"):
            if not line:
                continue
            user, password, path, *kind = line.split("\t")
            entry = accounts.setdefault(user, (password, [], []))
            (entry[2] if kind == ["file"] else entry[1]).append(path)
    return accounts


def main():
    host, port, accounts_file, home = sys.argv[1:5]
    try:
        return serve(host, port, accounts_file, home)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def serve(host, port, accounts_file, home):
    if host not in LOOPBACK:
        print("ERROR %s is not a loopback address" % host, flush=True)
        return 2

    logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
    logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)
    logging.getLogger("pyftpdlib").propagate = False

    authorizer = DummyAuthorizer()
    for n, (user, (password, folders, files)) in enumerate(sorted(read_accounts(accounts_file).items())):
        user_home = os.path.join(home, "user%d" % n)
        for folder in folders:
            os.makedirs(os.path.join(user_home, folder.lstrip("/")), exist_ok=True)
        for path in files:
            target = os.path.join(user_home, path.lstrip("/"))
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as f:
                f.write(b"sample,1\r\n")
        authorizer.add_user(user, password, user_home, perm="elradfmwMT")

    class Handler(FTPHandler):
        def decode(self, data):
            return data.decode("latin-1")

    Handler.authorizer = authorizer
    try:
        server = ThreadedFTPServer((host, int(port)), Handler)
    except OSError as e:
        print("ERROR cannot listen on %s port %s: %s" % (host, port, e.strerror), flush=True)
        return 1
    serve_until_input_closes(server, MAX_SECONDS)
    return 0


def serve_until_input_closes(server, max_seconds):
    """Prints "PORT <n>", then serves until standard input closes or max_seconds pass."""
    print("PORT %d" % server.socket.getsockname()[1], flush=True)
    stop = threading.Event()

    def watch_stdin():
        sys.stdin.buffer.read()
        stop.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    deadline = time.monotonic() + max_seconds
    while not stop.is_set() and time.monotonic() < deadline:
        server.serve_forever(timeout=0.1, blocking=False, handle_exit=False)
    server.close_all()


if __name__ == "__main__":
    sys.exit(main())
