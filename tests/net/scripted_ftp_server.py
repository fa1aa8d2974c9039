#!/usr/bin/env python3
"""A scripted FTP server that misbehaves in one chosen way, on a loopback address.

Usage: scripted_ftp_server.py HOST SCENARIO [ARGUMENT]

Takes any user and password and answers the few commands a connection test
sends (MLSD and other verbs get 502); one scenario changes one answer:
  none                  every answer as usual
  quit-silent           QUIT is never answered (the connection stays open)
  no-connect-back       in active mode a listing is announced (150) but the
                        server never connects back; QUIT is never answered
  echo-password OFFSET  the login is refused with a reply that holds the
                        password at byte OFFSET of the line
  echo-password-utf8    the same, the password re-encoded from GBK to UTF-8
  cwd-reply HEX         the change of directory is refused with these bytes
  refuse-data           passive mode offers a data port that refuses
  names HEX,HEX...      a listing names these files (each name's bytes in hex)
  many-names COUNT      a listing names COUNT files, "file-000001___...___.csv"
                        and on, 64 bytes a line
  drip-listing          a listing sends one byte every tenth of a second
                        until the client goes
  close-in-listing      a listing sends part of a line, then the server
                        closes the data and the control connection
  mlsd-450              MLSD is answered 450 (which may mean "no such
                        folder"); a change to a folder named "gone" fails
Prints "PORT <n>" once it listens, then each command's verb on a line of its
own as it arrives. Ends when its standard input closes, on SIGTERM, or after
MAX_SECONDS in any case; each connection is served for at most that long too.
"""
import socket
import sys
import threading
import time

from server_lifetime import serve_until_stopped

MAX_SECONDS = 120
DATA_WAIT_SECONDS = 10
LISTING = b"-rw-r--r-- 1 plc plc 1 Jan 01 00:00 present.txt\r\n"

print_lock = threading.Lock()


def say(text):
    with print_lock:
        print(text, flush=True)


def family_of(host):
    return socket.AF_INET6 if ":" in host else socket.AF_INET


class Session:
    def __init__(self, conn, host, scenario, argument, deadline):
        self.conn = conn
        self.host = host
        self.scenario = scenario
        self.argument = argument
        self.deadline = deadline
        self.passive_listener = None
        self.active_address = None
        self.refusing = None
        self.buffer = b""

    def send(self, line):
        if isinstance(line, str):
            line = line.encode("latin-1")
        self.conn.sendall(line + b"\r\n")

    def read_line(self):
        while b"\n" not in self.buffer:
            if time.monotonic() > self.deadline:
                return None
            self.conn.settimeout(0.2)
            try:
                chunk = self.conn.recv(4096)
            except socket.timeout:
                continue
            except OSError:
                return None
            if not chunk:
                return None
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.rstrip(b"\r")

    def data_connection(self):
        if self.passive_listener is not None:
            self.passive_listener.settimeout(DATA_WAIT_SECONDS)
            try:
                data, _ = self.passive_listener.accept()
            finally:
                self.passive_listener.close()
                self.passive_listener = None
            return data
        data = socket.socket(family_of(self.host), socket.SOCK_STREAM)
        data.settimeout(DATA_WAIT_SECONDS)
        data.connect(self.active_address)
        return data

    def open_passive(self):
        if self.scenario == "refuse-data":
            # Bound, never listening: a connection to it is refused.
            self.refusing = socket.socket(family_of(self.host), socket.SOCK_STREAM)
            self.refusing.bind((self.host, 0))
            return self.refusing.getsockname()[1]
        self.passive_listener = socket.socket(family_of(self.host), socket.SOCK_STREAM)
        self.passive_listener.bind((self.host, 0))
        self.passive_listener.listen(1)
        return self.passive_listener.getsockname()[1]

    def listing(self):
        if self.scenario == "names":
            return b"".join(bytes.fromhex(name) + b"\r\n" for name in self.argument.split(","))
        if self.scenario == "many-names":
            return b"".join(
                b"file-%06d" % n + b"_" * 47 + b".csv\r\n" for n in range(1, int(self.argument) + 1))
        return LISTING

    def password_reply(self, password):
        if self.scenario == "echo-password-utf8":
            return b"530 user unknown, password " + password.decode("gbk").encode("utf-8") + b" refused"
        offset = int(self.argument)
        head = b"530 "
        return head + b"x" * (offset - len(head)) + password + b" refused"

    def answer(self, verb, rest):
        if verb == b"USER":
            self.send("331 password please")
        elif verb == b"PASS":
            if self.scenario.startswith("echo-password"):
                self.send(self.password_reply(rest))
            else:
                self.send("230 logged in")
        elif verb == b"PWD":
            self.send('257 "/" is the current directory')
        elif verb == b"MLSD" and self.scenario == "mlsd-450":
            self.send("450 no files")
        elif verb == b"CWD":
            if self.scenario == "mlsd-450" and b"gone" in rest:
                self.send("550 no such folder")
            elif self.scenario == "cwd-reply":
                self.send(bytes.fromhex(self.argument))
            else:
                self.send("250 directory changed")
        elif verb == b"TYPE":
            self.send("200 type set")
        elif verb == b"EPSV":
            self.send("229 Entering Extended Passive Mode (|||%d|)" % self.open_passive())
        elif verb == b"PASV":
            port = self.open_passive()
            self.send("227 Entering Passive Mode (127,0,0,1,%d,%d)" % (port >> 8, port & 0xFF))
        elif verb in (b"EPRT", b"PORT"):
            self.active_address = active_address(verb, rest.decode("latin-1"))
            self.send("200 port taken")
        elif verb in (b"LIST", b"NLST"):
            self.send("150 here it comes")
            if self.scenario == "no-connect-back" and self.active_address is not None:
                return
            data = self.data_connection()
            if self.scenario == "drip-listing":
                drip(data, self.deadline)
            elif self.scenario == "close-in-listing":
                data.sendall(LISTING[:10])
                data.close()
                return "quit"
            else:
                data.sendall(self.listing())
            data.close()
            self.send("226 done")
        elif verb == b"QUIT":
            if self.scenario in ("quit-silent", "no-connect-back"):
                return
            self.send("221 bye")
            return "quit"
        else:
            self.send("502 not here")

    def serve(self):
        self.send("220 scripted server ready")
        while True:
            line = self.read_line()
            if line is None:
                return
            verb, _, rest = line.partition(b" ")
            verb = verb.upper()
            say(verb.decode("latin-1"))
            try:
                if self.answer(verb, rest) == "quit":
                    return
            except OSError:
                return


def drip(data, deadline):
    try:
        while time.monotonic() < deadline:
            data.sendall(b"-")
            time.sleep(0.1)
    except OSError:
        pass


def active_address(verb, rest):
    if verb == b"PORT":
        parts = rest.split(",")
        return (".".join(parts[:4]), int(parts[4]) * 256 + int(parts[5]))
    delimiter = rest[0]
    _, _, address, port, _ = rest.split(delimiter)
    return (address, int(port))


def main():
    host, scenario = sys.argv[1:3]
    argument = sys.argv[3] if len(sys.argv) > 3 else ""
    server = socket.socket(family_of(host), socket.SOCK_STREAM)
    server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    server.bind((host, 0))
    server.listen(4)
    server.settimeout(0.1)
    say("PORT %d" % server.getsockname()[1])

    deadline = time.monotonic() + MAX_SECONDS

    def serve_once():
        try:
            conn, _ = server.accept()
        except socket.timeout:
            return
        session = Session(conn, host, scenario, argument, deadline)
        threading.Thread(target=lambda: (session.serve(), session.conn.close()), daemon=True).start()

    serve_until_stopped(serve_once, MAX_SECONDS)
    server.close()


if __name__ == "__main__":
    main()
