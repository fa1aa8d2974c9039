#!/usr/bin/env python3
"""The demo's FTP server (pyftpdlib) for the servers of a project on this machine.

Usage: sample_ftp_server.py HOSTS PORT ACCOUNTS HOME

ACCOUNTS has lines "user TAB password TAB folder" (one per folder) and
"user TAB password TAB path TAB file" (a small sample file at path, for the
entries that fetch one); texts in the project's code page, matched byte for
byte. Each user gets a home folder of its own below HOME, holding the folders
and files given, and may read and write there.
HOME is the server's: it is removed, with what clients stored, when the server
ends. HOSTS: the loopback addresses to listen on, separated by commas, all at
the same port. PORT 0 takes a free port.
Prints "PORT <n>" once it listens, or "ERROR <why>" when it cannot; ends when
its standard input closes, on SIGTERM, or after MAX_SECONDS in any case. Logs
nothing.
"""
import errno
import ipaddress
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


def is_loopback(host):
    try:
        return ipaddress.ip_address(host).is_loopback
    except ValueError:
        return False


def listen_problem(host, port, error):
    """What kept the server from listening at host, in words (no "None")."""
    # pyftpdlib wraps the error of the bind in one of its own.
    cause = error.args[0] if error.args and isinstance(error.args[0], OSError) else error
    if cause.errno == errno.EADDRINUSE:
        return ("port %s on %s is taken: another program listens there, perhaps another "
                "wexftp-demo with --ftp-server" % (port, host))
    if cause.errno == errno.EADDRNOTAVAIL:
        return "%s is not an address of this machine" % host
    return "cannot listen on %s port %s: %s" % (host, port, cause.strerror or cause)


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
    hosts, port, accounts_file, home = sys.argv[1:5]
    try:
        return serve(hosts.split(","), port, accounts_file, home)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def serve(hosts, port, accounts_file, home):
    for host in hosts:
        if not is_loopback(host):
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
    # All servers share pyftpdlib's one I/O loop: serving one serves them all.
    # A free port of the first address may be taken at another: then another.
    for attempt in range(20 if int(port) == 0 else 1):
        servers = []
        problem = None
        for host in hosts:
            at = int(port) if not servers else servers[0].socket.getsockname()[1]
            try:
                servers.append(ThreadedFTPServer((host, at), Handler))
            except OSError as e:
                problem = listen_problem(host, at, e)
                for server in servers:
                    server.close()
                break
        if problem is None:
            serve_until_input_closes(servers[0], MAX_SECONDS)
            return 0
    print("ERROR " + problem, flush=True)
    return 1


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
