#!/usr/bin/env python3
"""What only separate processes can show of the online game: people and servers that come and go."""

import random
import re
import time

import lessons
from player import WAYS_ON, Player
from processes import Program, Run, expect, together
from table import Table

OPENING = ["e2e4", "e7e5"]
# The server's "matchmakingTimeOut" and whole seconds below its "matchmakingRandomRange" of 3, and a second to notice.
BOT_SECONDS = (15, 18 + 1)
START_SECONDS = 2  # From the bot's coming to the first move.


def expect_matches(table, count):
    expect(len(table.server.documents("matches")), count, "the number of matches on the server")


def abandoned_search(table):
    """After a search that the link broke off, the next starts once and takes one bet."""
    ann, _ = table.players
    coins = ann.balances()["coins"]
    ann.choose_time(5)
    ann.start_search()
    ann.link.cut(3)
    ann.go_to_lobby()
    expect_matches(table, 0)

    table.play(*table.meet(), OPENING)
    expect_matches(table, 1)
    (record,) = table.server.documents("matches").values()
    (bet,) = (side["betValue"] for side in record["sides"] if side["playerId"] == ann.id)
    expect(table.server.balances(ann.id)["coins"], coins - bet, "the coins on the server")
    expect(ann.balances()["coins"], coins - bet, "the coins in the game")
    ann.resign()


def server_restart(table):
    """The match is called off, and both come to the lobby with their bets and preferences, and can play again."""
    before = table.both(Player.balances)
    table.both(lambda player: player.switch("autoQueenRow", "On"))
    table.both(Player.go_to_lobby)
    table.play(*table.meet(), OPENING)
    table.server.close()
    table.server.start()
    table.both(Player.go_to_lobby)
    table.expect_servers_balances()
    expect(table.both(Player.balances), before, "the balances")
    expect(table.both(lambda player: player.setting("autoQueenRow")), ["On", "On"], "the preference")
    table.both(Player.go_to_lobby)
    table.play(*table.meet(), OPENING)
    table.players[0].resign()


def cut_links(table):
    """With either link cut for 10 s, play resumes with no move lost or doubled, and both see the same clock times."""
    white, black = table.meet()
    table.play(white, black, OPENING)
    moves = OPENING + ["g1f3", "b8c6", "f1c4", "g8f6"]
    for ply, victim in ((2, white), (4, black)):
        victim.link.cut(10)
        for mover, move in ((white, moves[ply]), (black, moves[ply + 1])):
            mover.play(ply, move)
            ply += 1
    table.both(lambda player: player.until(lambda: len(player.match()["turns"]) >= len(moves), "the last move"))
    expect(white.match()["turns"], black.match()["turns"], "the turns with their clock times")
    expect([turn[:4] for turn in white.match()["turns"]], moves, "the moves")
    expect(white.state()["fen"], black.state()["fen"], "the position")
    white.resign()
    table.both(lambda player: player.until(lambda: player.match()["end"], "the end"))
    expect(table.both(lambda player: (player.match()["end"], player.match()["winner"])),
           [("RESIGNATION", black.id)] * 2, "the end")


def away_from_a_rated_game(table):
    """A bot takes the seat and moves. Whoever comes back finds the lobby."""
    white, black = table.meet()
    table.play(white, black, OPENING)
    black.link.go_down()
    white.play(2, "g1f3")
    white.until(lambda: white.match()["bot"] and len(white.match()["turns"]) == 4, "the bot's move")
    white.resign()
    expect(white.match()["end"], "RESIGNATION", "the end")
    black.link.restore()


def killed_in_a_rated_game(table):
    """The game is back before its seat has expired. The match still ends, and the two can meet again."""
    white, black = table.meet()
    table.play(white, black, OPENING)
    black.game.close()
    black.launch()
    black.go_to_lobby()
    white.until(lambda: white.match()["bot"], "a bot to take the seat")
    white.resign()
    table.both(Player.go_to_lobby)
    table.play(*table.meet(), OPENING)
    white.resign()


def meet_a_bot(player):
    """Returns the number of moves made when the player's first turn comes."""
    player.choose_time(5)
    player.start_search()
    began = time.monotonic()
    player.until(lambda: player.match().get("bot") and player.match()["running"], "the bot")
    waited = time.monotonic() - began
    expect(BOT_SECONDS[0] <= waited <= BOT_SECONDS[1] + START_SECONDS, True, f"a bot after {waited:.1f} s")
    player.until(lambda: player.match()["mayMove"], "the first turn")
    return len(player.match()["turns"])


def alone(table):
    """A bot stands in after 15 s and the setting's random part and plays a whole game. The next starts clean, and
    the bot wins the bet when the player resigns."""
    ann, _ = table.players
    rules = Program("rules-probe")
    try:
        chance = random.Random(len(ann.id))
        ply = meet_a_bot(ann)
        while not ann.match()["end"]:
            if not ann.match()["mayMove"]:
                ann.ask("wait 0.25")
                continue
            rules.ask(f"fen {ann.state()['fen']}")
            ply = len(ann.match()["turns"])
            ann.play(ply, chance.choice([move for move in rules.ask("moves")["moves"] if len(move) == 4]))
        first = ann.match()
        expect(table.server.documents("matches")[first["id"]]["ended"], True, "the end on the server")
        ann.go_to_lobby()

        ply = meet_a_bot(ann)
        second = ann.match()
        expect((second["id"] != first["id"], len(second["turns"]), second["end"]), (True, ply, ""), "a clean start")
        ann.play(ply, ["g1f3", "g8f6"][ply])
        ann.until(lambda: len(ann.match()["turns"]) == ply + 2, "the bot's move")
        ann.resign()
        expect_matches(table, 2)
    finally:
        rules.close()


def challenge(table):
    """Ann finds Bob, adds him, sees him come online and challenges him. Returns White and Black."""
    ann, bob = table.players
    name = table.server.documents("players")[bob.id]["name"]

    def is_online():
        return ann.get(f"FriendsView/{bob.id}/avatar", "status") == "online"

    bob.quit()
    ann.open("FRIENDS", "friendsButton")
    ann.tap("searchField")
    ann.ask(f"type {name.swapcase()}")
    ann.tap("submitSearchBtn", f"{bob.id}/addFriendBtn")
    ann.until(lambda: ann.can_tap(f"{bob.id}/playArrow"), "the new friend")
    expect(is_online(), False, "the absent friend's presence")
    bob.launch()
    bob.go_to_lobby()
    ann.until(is_online, "the friend to come online")
    ann.open("START_GAME_DLG", f"{bob.id}/playArrow")
    ann.open("MULTIPLAYER_FIND_DLG", "confirmFriendly3MinGameBtn")
    accept(bob)
    return table.await_start()


def accept(player):
    player.tap_until(lambda: player.state()["view"] in ("MULTIPLAYER_FIND_DLG", "MULTIPLAYER"), "acceptQuickMatchBtn")


def chat(lines):
    """Each speaker sends its text in the game's chat, and its listener sees it arrive."""
    for speaker, listener, text in lines:
        speaker.open("CHAT", "maximizeChatDlgBtn")
        speaker.tap("chatInput")
        speaker.ask(f"type {text}")
        speaker.tap("sendButton")
        listener.open("CHAT", "maximizeChatDlgBtn")
        listener.until(lambda: text in listener.texts(), text)


def friends(table):
    """Two friends play without rating or bet, chat, and play again."""
    ann, bob = table.players
    before = table.both(Player.balances)
    table.play(*challenge(table), OPENING)
    chat([(ann, bob, "Good luck"), (bob, ann, "You too")])
    table.both(lambda player: player.ask("back"))
    bob.resign()

    table.both(lambda player: player.until_view("MULTIPLAYER_RESULTS_DLG"))
    expect(table.both(lambda player: player.match()["winner"]), [ann.id, ann.id], "the winner")
    bob.tap_until(lambda: bob.state()["view"] == "MULTIPLAYER_FIND_DLG", "closeAdButton", "rematchButton")
    accept(ann)
    table.play(*table.await_start(), OPENING)
    ann.resign()
    expect_matches(table, 2)
    expect([table.server.balances(player.id) for player in table.players], before, "the balances")


def away_from_a_friend(table):
    """The friend who stays wins after half a minute."""
    white, black = challenge(table)
    table.play(white, black, OPENING)
    black.link.go_down()
    white.until(lambda: white.match()["end"], "the end")
    expect((white.match()["end"], white.match()["winner"]), ("PLAYER_DISCONNECTED", white.id), "the end")
    black.link.restore()


def hostile_peer(table):
    """A peer that moves out of turn, for the wrong side or off the board, speaks for the other player, claims what is
    not there and names itself in markup changes nothing in the other game."""
    ann, bob = table.players
    table.server.change_players({"name": "<b>Bob</b>"}, bob.id)
    bob.restart()
    white, black = table.meet()
    moves = OPENING + (["g1f3"] if bob is white else [])
    table.play(white, black, moves)
    expect("<b>Bob</b>" in ann.texts("opponentBar/nameLabel"), True, "the opponent's name, as it stands")

    def expect_nothing_changed(step):
        ann.ask("wait 3")
        expect((ann.state()["fen"], ann.match()["turns"]), before, f"the position and turns {step}")
        expect((ann.match()["running"], ann.match()["end"], ann.state()["view"]), (True, "", "MULTIPLAYER"),
               f"the match {step}")

    before = ann.state()["fen"], ann.match()["turns"]
    for words in ["turn d7d5 standard", "turn d2d3 standard", f"turn b1c3 standard {ann.id}", f"resign {ann.id}",
                  "draw accepted", "claim fifty", "claim threefold", "started other", "ended CHECKMATE"]:
        bob.ask(f"peer {words}")
    expect_nothing_changed("on the player's turn")
    ann.ask(f"shot {ann.profile / 'hostile.png'}")

    # On its own turn the peer's game takes the first of these for its own move, and is no longer in step.
    ann.play(len(moves), "b8c6" if ann is black else "b1c3")
    before = ann.state()["fen"], ann.match()["turns"]
    dropped = (ann.profile / "log").read_text(errors="replace").count("Dropped a turn")
    for words in ["turn e2e5 standard", "turn i2i4 standard", "turn a7a6 teleport", "turn e1e1 standard"]:
        bob.ask(f"peer {words}")
    expect_nothing_changed("on the peer's turn")
    expect((ann.profile / "log").read_text(errors="replace").count("Dropped a turn") - dropped, 4, "the dropped turns")

    ann.resign()
    table.both(lambda player: player.until(lambda: player.match()["end"], "the end"))
    expect(table.both(lambda player: (player.match()["end"], player.match()["winner"])),
           [("RESIGNATION", bob.id)] * 2, "the end")


def befriend(player, other):
    """Finds the other by a name typed in the wrong case, and adds them."""
    name = other.name
    player.open("FRIENDS", "friendsButton")
    player.tap("searchField")
    player.ask(f"type {name.swapcase()}")
    player.tap("submitSearchBtn", f"{other.id}/addFriendBtn")
    player.until(lambda: player.can_tap(f"{other.id}/playArrow"), "the new friend")


def invite(player, other):
    player.open("FRIENDS", "friendsButton")
    player.tap_until(lambda: player.state()["view"] == "START_GAME_DLG", f"{other.id}/playArrow")
    player.tap("confirmFriendly3MinGameBtn")


def blocked(table):
    """A blocked player cannot invite; a refused unblock and one cut off by the network leave the screen usable."""
    ann, bob = table.players
    for player in table.players:
        player.name = table.server.documents("players")[player.id]["name"]
    befriend(bob, ann)
    befriend(ann, bob)
    ann.tap_until(lambda: ann.state()["view"] == "PROFILE_DLG", f"{bob.id}/viewProfileButton")
    ann.tap("blockButton", "BlockConfirmDialog/yesButton")
    ann.until(lambda: not ann.can_tap(f"{bob.id}/playArrow"), "the blocked player to leave the list")

    invite(bob, ann)
    ann.ask("wait 3")
    expect(ann.can_tap("acceptQuickMatchBtn"), False, "a blocked player's invitation")
    bob.tap_until(lambda: bob.state()["view"] not in ("MULTIPLAYER_FIND_DLG", "MULTIPLAYER"), "closeButton")

    ann.tap("friendsMenuButton")
    ann.tap_until(lambda: ann.state()["view"] == "MANAGE_BLOCKED_FRIENDS", "manageBlockedFriendsButton")
    ann.until(lambda: ann.can_tap("unblockBtn"), "the blocked player")
    # The block was lifted elsewhere meanwhile, so the server refuses this one.
    table.server.set_blocked(ann.id, bob.id, False)
    ann.tap("unblockBtn")
    ann.until(lambda: ann.can_tap("unblockBtn") and ann.can_tap("backButton"), "the screen after a refusal")
    table.server.set_blocked(ann.id, bob.id, True)

    ann.link.go_down()
    ann.tap("unblockBtn")
    expect(ann.can_tap("backButton"), False, "the back button while unblocking")
    ann.link.restore()
    ann.until(lambda: ann.state()["view"] == "MANAGE_BLOCKED_FRIENDS" and ann.can_tap("backButton")
              and not ann.can_tap("unblockBtn"), "the unblock once the network is back")

    ann.tap_until(lambda: ann.state()["view"] == "FRIENDS", "backButton")
    ann.until(lambda: ann.can_tap(f"{bob.id}/playArrow"), "the unblocked friend")
    invite(bob, ann)
    accept(ann)
    table.await_start()
    bob.resign()


def chat_history(table):
    """51 messages and a restart leave the newest 50 and the unread count."""
    ann, bob = table.players
    table.play(*challenge(table), OPENING)
    bob.open("CHAT", "maximizeChatDlgBtn")
    for number in range(1, 52):
        bob.tap("chatInput")
        bob.ask(f"type Message {number}")
        bob.tap("sendButton")
    bob.until(lambda: "Message 51" in bob.texts(), "the last message")
    bob.ask("back")
    bob.resign()
    ann.until_view("MULTIPLAYER_RESULTS_DLG")

    ann.restart()
    ann.open("FRIENDS", "friendsButton")
    ann.until(lambda: ann.texts(f"{bob.id}/unreadChatCountText") == ["51"], "the unread count after a restart")
    ann.open("CHAT", f"{bob.id}/unreadChat")
    ann.until(lambda: "Message 51" in ann.texts(), "the newest message")
    saved = (ann.profile / "saves" / f"chatHistoryFile{bob.id}").read_text(errors="replace")
    expect(sorted(int(number) for number in re.findall(r"Message (\d+)", saved)), list(range(2, 52)),
           "the messages kept")
    ann.ask("back")


def two_connections(table):
    """Through a whole session, Ann's game holds at most two connections to the server: one for its calls and one for
    its sockets. She signs in, plays a friend and chats, opens the shop and watches a lesson that it downloads."""
    ann, bob = table.players
    ann.arguments += ["--size", f"{lessons.WIDTH}x{lessons.HEIGHT}"]
    ann.quit()
    ann.link.count_anew()
    ann.launch()
    ann.go_to_lobby()
    table.play(*challenge(table), OPENING)
    chat([(ann, bob, "Hello"), (bob, ann, "Hi")])
    table.both(lambda player: player.ask("back"))
    bob.resign()
    ann.until_view("MULTIPLAYER_RESULTS_DLG")
    ann.go_to_lobby()
    ann.open("SHOP", "shopButton")
    ann.go_to_lobby()
    lessons.swipe_to_card(ann)
    ann.open("LESSON_VIDEO", f"{lessons.CARD}/playButton")
    ann.until(lambda: any((ann.profile / "videos").glob("*/*")), "the lesson's download")
    ann.ask("wait 2")
    ann.ask("back")
    ann.tap_until(lambda: ann.state()["view"] == "LOBBY", "continueButton")
    print(f"Ann's game opened {ann.link.connections} connections, at most {ann.link.most_connections} at once")
    expect(ann.link.most_connections <= 2, True, f"at most two connections at once, not {ann.link.most_connections}")


# Ten moves each of a real game, White's first.
REAL_OPENING = ["e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "b1c3", "g8f6", "d2d3", "d7d6", "c1g5", "c8g4",
                "h2h3", "g4h5", "a2a3", "a7a6", "b2b4", "c5a7", "a1b1", "a8b8"]
SECONDS_A_MOVE = 3.2  # Twenty of them outlast a one-minute clock, of which each side uses about half.


def watch_video(player, button):
    player.tap(button)
    player.tap("closeAdButton")


def open_chests(player):
    player.open("MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG", "MatchRewardsView/tapToContinueButton")
    for chest in (1, 2, 3):
        player.tap(f"chest{chest}")
        player.ask("wait 0.3")
    watch_video(player, "moreKeysButton")
    for chest in (4, 5, 6):
        player.tap(f"chest{chest}")
        player.ask("wait 0.3")
    player.until_view("MULTIPLAYER_RESULTS_DLG")


def take_back_the_bet(player):
    player.open("MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG", "MatchRewardsView/tapToContinueButton")
    watch_video(player, "collectButton")
    player.until_view("MULTIPLAYER_RESULTS_DLG")


def followed_up(table):
    """A real game of a minute, ten moves each, is followed up as before: the winner opens the six chests, three of
    them for a video, and the loser takes back part of the bet for one."""
    before = {player.id: table.server.balances(player.id)["coins"] for player in table.players}
    white, black = table.meet(1)
    began = time.monotonic()
    for ply, move in enumerate(REAL_OPENING):
        time.sleep(max(0.0, began + SECONDS_A_MOVE * ply - time.monotonic()))
        (white, black)[ply % 2].play(ply, move)
    # The server follows up a game that has lasted a side's whole clock.
    time.sleep(max(0.0, began + 60 + START_SECONDS - time.monotonic()))
    white.resign()
    together(lambda: open_chests(black), lambda: take_back_the_bet(white))

    match = table.server.documents("matches")[white.match()["id"]]
    bet = match["sides"][0]["betValue"]
    expect(match["followUps"], True, "the follow-ups of the match")
    chests = sum(match["bonusRewards"].values())
    expect(table.server.balances(black.id)["coins"], before[black.id] + bet + chests, "the winner's coins")
    expect(table.server.balances(white.id)["coins"], before[white.id] - bet + int(0.3 * bet), "the loser's coins")


# The ways on from a game's results that take no reward.
PAST_RESULTS = [way for way in WAYS_ON if way != "collectButton"]
FOLLOW_UPS = ["MULTIPLAYER_COLLECT_WIN_BONUS_REWARD_DLG", "MULTIPLAYER_DEFEAT_COLLECT_REWARD_DLG"]


def views_to_the_lobby(player):
    """Every view that the player passes on the way from a game's end to the lobby, tapping on as a player does."""
    seen = []

    def walk():
        view = player.state()["view"]
        if not seen or seen[-1] != view:
            seen.append(view)
        return player.is_in_lobby() or view in FOLLOW_UPS or (
                player.tap_any("MatchRewardsView/tapToContinueButton", *PAST_RESULTS) and False)

    player.until(walk, "the lobby")
    return seen


def resigned_at_once(table):
    """A rated game that one side resigns before a move offers neither the winner's chests nor the bet's return: the
    bet changes hands and nothing more."""
    before = {player.id: table.server.balances(player.id)["coins"] for player in table.players}
    white, black = table.meet(1)
    white.resign()
    for player, seen in zip((white, black), table.both(views_to_the_lobby)):
        expect([view for view in seen if view in FOLLOW_UPS], [], f"the follow-ups offered to {player.profile.name}")
    match = table.server.documents("matches")[white.match()["id"]]
    bet = match["sides"][0]["betValue"]
    expect(match.get("followUps", False), False, "the follow-ups of the match")
    expect(table.server.balances(black.id)["coins"], before[black.id] + bet, "the winner's coins")
    expect(table.server.balances(white.id)["coins"], before[white.id] - bet, "the loser's coins")


SCENARIOS = {scenario.__name__: scenario for scenario in
             [abandoned_search, server_restart, cut_links, away_from_a_rated_game, killed_in_a_rated_game, alone,
              friends, away_from_a_friend, hostile_peer, blocked, chat_history, two_connections, followed_up,
              resigned_at_once]}


def main():
    run = Run(__doc__, only=dict(nargs="+", choices=SCENARIOS, default=SCENARIOS))

    def play(folder, _, keep):
        table = Table(folder, keep)
        SCENARIOS[folder.name](table)
        table.finish()
        run.count(folder.name)

    run.attempt_all({name: play for name in run.options.only})


if __name__ == "__main__":
    main()
