#!/usr/bin/env python3
"""FTP server of the connection tests, for one user, on a loopback address.

Usage: ftp_server.py HOST HOME LOGIN_FILE [LOG_FILE [DELAY_MS]]

LOGIN_FILE holds the user ID and the password, one line each. Commands are read
as Latin-1, so that both match byte for byte whatever code page they are in.
LOG_FILE, when given, gets a line per login ("LOGIN", "LOGIN-FAILED") and per
command ("COMMAND" and its name), so that a test can count logins.
DELAY_MS, when given, delays the greeting and the answer to each command by
that many milliseconds after the connection or the command came, as a server
far away would; what follows a transfer on its own (226) is not delayed.
The folder "readonly" in HOME, when there, may be listed but not written; in
the folder "nodelete" files may be stored but not deleted.
Prints "PORT <n>" once it listens on a free port; ends when its standard input
closes, on SIGTERM, or after MAX_SECONDS in any case. Logs nothing else.
"""
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer
from server_lifetime import serve_until_stopped

MAX_SECONDS = 600


def main():
    host, home, login_file = sys.argv[1:4]
    log_file = sys.argv[4] if len(sys.argv) > 4 and sys.argv[4] else None
    delay = float(sys.argv[5]) / 1000 if len(sys.argv) > 5 else 0.0
    with open(login_file, "rb") as f:
        user, password = f.read().decode("latin-1").split("\n")[:2]

    logging.getLogger("pyftpdlib").addHandler(logging.NullHandler())
    logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)
    logging.getLogger("pyftpdlib").propagate = False

    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elradfmwMT")
    readonly = os.path.join(home, "readonly")
    if os.path.isdir(readonly):
        authorizer.override_perm(user, readonly, perm="elr", recursive=True)
    nodelete = os.path.join(home, "nodelete")
    if os.path.isdir(nodelete):
        authorizer.override_perm(user, nodelete, perm="elrw", recursive=True)

    class Handler(FTPHandler):
        auth_failed_timeout = 0

        def decode(self, data):
            return data.decode("latin-1")

        def note(self, text):
            if log_file:
                with open(log_file, "a", encoding="latin-1") as log:
                    log.write(text + "\n")

        def later(self, call, *args):
            if not delay:
                call(*args)
                return

            def when_still_open():
                if not getattr(self, "_closed", False):
                    call(*args)

            self.ioloop.call_later(delay, when_still_open)

        def handle(self):
            self.later(super().handle)

        def pre_process_command(self, line, cmd, arg):
            self.note("COMMAND " + cmd)
            self.later(super().pre_process_command, line, cmd, arg)

        # Noted before the answer is sent, so that a client that reads the
        # log as soon as it has the reply finds it there.
        def handle_auth_success(self, home, password, msg_login):
            self.note("LOGIN")
            super().handle_auth_success(home, password, msg_login)

        def handle_auth_failed(self, msg, password):
            self.note("LOGIN-FAILED")
            super().handle_auth_failed(msg, password)

    Handler.authorizer = authorizer
    server = ThreadedFTPServer((host, 0), Handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)

    serve_until_stopped(lambda: server.serve_forever(timeout=0.1, blocking=False, handle_exit=False), MAX_SECONDS)
    server.close_all()


if __name__ == "__main__":
    main()
