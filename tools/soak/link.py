"""A TCP proxy that stands for one player's network."""

import socket
import threading
import time
from contextlib import suppress
from queue import SimpleQueue


def in_background(action, *arguments):
    threading.Thread(target=action, args=arguments, daemon=True).start()


class Link:
    """Forwards its own port to the server's. Each fault blocks for as long as it lasts."""

    def __init__(self, server_port):
        self.server_port = server_port
        self.latency = 0
        self.refusing = False
        self.sending, self.receiving = threading.Event(), threading.Event()
        self.sockets = set()
        self.counting = threading.Lock()
        self.open_connections = self.connections = self.most_connections = 0
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.restore()
        in_background(self._accept)

    def cut(self, seconds):
        """Both ends learn at once that their connections are gone."""
        self.go_down()
        self._restore_after(seconds)

    def delay(self, seconds):
        self.latency = seconds / 10
        self._restore_after(seconds)

    def stall(self, seconds):
        """Nothing gets through, and then all of it does."""
        self.sending.clear()
        self.receiving.clear()
        self._restore_after(seconds)

    def lose_requests(self, seconds):
        self._lose(self.sending, seconds)

    def lose_replies(self, seconds):
        """The server acts on what the player sends, and the player never hears of it."""
        self._lose(self.receiving, seconds)

    def go_down(self):
        self.refusing = True
        self._drop(*self.sockets)

    def restore(self):
        self.latency = 0
        self.refusing = False
        self.sending.set()
        self.receiving.set()

    def count_anew(self):
        """From now on, `connections` counts those opened and `most_connections` those open at once."""
        with self.counting:
            self.connections = 0
            self.most_connections = self.open_connections

    def close(self):
        self._drop(self.listener, *self.sockets)
        self.listener.close()
        self.restore()

    def _lose(self, direction, seconds):
        direction.clear()
        time.sleep(seconds)
        self.cut(0)

    def _restore_after(self, seconds):
        time.sleep(seconds)
        self.restore()

    def _drop(self, *sockets):
        for each in sockets:
            self.sockets.discard(each)
            with suppress(OSError):
                each.shutdown(socket.SHUT_RDWR)

    def _accept(self):
        with suppress(OSError):
            while True:
                in_background(self._serve, self.listener.accept()[0])

    def _serve(self, client):
        self._count(1)
        try:
            with suppress(OSError), client, socket.create_connection(("127.0.0.1", self.server_port)) as server:
                self.sockets.update((client, server))
                if not self.refusing:
                    in_background(self._forward, server, client, self.receiving)
                    self._forward(client, server, self.sending)
                self._drop(client, server)
        finally:
            self._count(-1)

    def _count(self, change):
        with self.counting:
            self.open_connections += change
            self.connections += max(change, 0)
            self.most_connections = max(self.most_connections, self.open_connections)

    def _forward(self, source, target, direction):
        chunks = SimpleQueue()
        in_background(self._read, source, chunks)
        with suppress(OSError):
            target.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            while True:
                due, data = chunks.get()
                time.sleep(max(0, due - time.monotonic()))
                direction.wait()
                if not data:
                    break
                target.sendall(data)
        self._drop(source, target)

    def _read(self, source, chunks):
        with suppress(OSError):
            while data := source.recv(65536):
                chunks.put((time.monotonic() + self.latency, data))
        chunks.put((0, b""))
