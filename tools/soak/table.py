"""Two players, each behind a link of their own, and their server."""

from link import Link
from player import Player
from processes import Server, expect, together


class Table:
    """Both players begin in the lobby."""

    def __init__(self, folder, keep):
        self.server = keep(Server(folder / "server"))
        self.players = []
        for name in ("ann", "bob"):
            link = keep(Link(self.server.port))
            self.players.append(keep(Player(folder / name, link.port)))
            self.players[-1].link = link
        for player in self.players:
            player.id = player.sign_in()
        self.server.skip_introduction()
        self.both(Player.restart)

    def both(self, action):
        return together(*(lambda player=player: action(player) for player in self.players))

    def meet(self, minutes=5):
        """Both look for a rated game. Returns White and Black."""
        self.both(lambda player: player.choose_time(minutes))
        self.both(Player.start_search)
        return self.await_start()

    def await_start(self):
        self.both(lambda player: player.until(lambda: player.match()["running"], "the match"))
        first, second = self.both(Player.match)
        expect(first["id"], second["id"], "the players' matches")
        expect({first["color"], second["color"]}, {"WHITE", "BLACK"}, "the colours")
        return self.players if first["color"] == "WHITE" else self.players[::-1]

    def play(self, white, black, moves):
        for ply, move in enumerate(moves):
            (white, black)[ply % 2].play(ply, move)
        self.both(lambda player: player.until(lambda: len(player.match()["turns"]) >= len(moves), "the last move"))

    def expect_servers_balances(self):
        """A reward may still be on its way, so the two are given time to agree."""
        for player in self.players:
            player.until(lambda: player.balances() == self.server.balances(player.id),
                         f"the server's balances, {self.server.balances(player.id)}")

    def finish(self):
        """Back in the lobby, the balances are the server's, and no game has logged a fault."""
        self.both(Player.go_to_lobby)
        self.expect_servers_balances()
        self.both(Player.quit)
