#!/usr/bin/env python3
"""How much memory abandoned rooms leave in quorvex-server: each of many players fills a room of its own with events
and drops its socket without leaving, and the server's memory is read before, while they hold, and after."""

import argparse
import json
import shutil
import socket
import subprocess
import tempfile
import time
from pathlib import Path

PLAYERS_PER_BLOCK = 100  # Behind one /24, within its sign-ins a minute.
EVENT = json.dumps({"chat": "x" * 30_000})


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) // 1024 for line in status if line.startswith("VmRSS"))


def connect(port, player):
    connection = socket.socket()
    connection.bind((f"127.0.{100 + player // PLAYERS_PER_BLOCK}.1", 0))
    connection.connect(("127.0.0.1", port))
    return connection


def call(connection, path, body, ticket=None):
    text = json.dumps(body).encode()
    headers = f"POST {path} HTTP/1.1\r\nHost: quorvex\r\nContent-Length: {len(text)}\r\n"
    if ticket:
        headers += f"x-session-ticket: {ticket}\r\n"
    connection.sendall(headers.encode() + b"\r\n" + text)
    received = b""
    while b"\r\n\r\n" not in received:
        received += connection.recv(65536)
    head, body = received.split(b"\r\n\r\n", 1)
    length = int(head.split(b"Content-Length: ")[1].split(b"\r\n")[0])
    while len(body) < length:
        body += connection.recv(65536)
    return json.loads(body)["data"]


def frame(message):
    """A client's text frame, with a mask of zeros."""
    text = json.dumps(message).encode()
    size = len(text)
    length = bytes([0x80 | size]) if size < 126 else bytes([0xFE]) + size.to_bytes(2, "big")
    return bytes([0x81]) + length + bytes(4) + text


def drain(connection):
    connection.setblocking(False)
    try:
        while connection.recv(1 << 20):
            pass
    except BlockingIOError:
        pass
    connection.setblocking(True)


def abandon(port, player, events):
    calls = connect(port, player)
    account = call(calls, "/account/LoginWithDevice", {"deviceId": f"abandoner {player}", "createAccount": True})
    token = call(calls, "/account/GetRealtimeToken", {}, account["sessionTicket"])["token"]
    calls.close()
    link = connect(port, player)
    link.sendall(b"GET /rooms HTTP/1.1\r\nHost: quorvex\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n")
    link.recv(4096)
    link.sendall(frame({"op": "hello", "username": account["playerId"], "token": token}))
    link.sendall(frame({"op": "findRoom", "maxPlayers": 2, "properties": {"C0": player},
                        "filter": f"C0 BETWEEN {player} AND {player}"}))
    for number in range(events):
        link.sendall(frame({"op": "raise", "n": number + 1, "code": 11, "content": EVENT}))
    drain(link)
    return link


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--programs", type=Path, default=Path(__file__).resolve().parents[2] / "build" / "bin")
    parser.add_argument("--rooms", type=int, default=1000)
    parser.add_argument("--events", type=int, default=30, help="of 30 KB each, in each room")
    arguments = parser.parse_args()

    data = Path(tempfile.mkdtemp(prefix="quorvex-rooms-"))
    server = subprocess.Popen([arguments.programs / "quorvex-server", "--listen", "127.0.0.1:0", "--data", data],
                              stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().rsplit(":", 1)[1])
        before = resident_megabytes(server.pid)
        links = [abandon(port, player, arguments.events) for player in range(arguments.rooms)]
        time.sleep(2)
        held = resident_megabytes(server.pid)
        for link in links:
            link.close()
        time.sleep(3)
        after = resident_megabytes(server.pid)
        print(f"{arguments.rooms} rooms of {arguments.events} events of 30 KB: the server took {before} MB before, "
              f"{held} MB while they were held and {after} MB 3 s after they were abandoned")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(data)


if __name__ == "__main__":
    main()
