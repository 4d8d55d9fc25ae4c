/*
 * Prepares a profile on disk and then plays the game through its window, by taps and drags. Nearly
 * every step rests on one loop, `TapUntil`: wait, test whether the goal is reached, otherwise tap
 * the best button that `WayOn` finds. `Prepare` has to run before the game is launched on the
 * profile, as it writes the preferences and the server's data there.
 */
#include "benchmarks/game/ReturningPlayer.h"

#include "contracts/chess/IChessService.h"
#include "contracts/launch/LaunchPrefs.h"
#include "core/Random.h"
#include "platform/device/EngineInfo.h"
#include "platform/storage/Files.h"
#include "platform/storage/PlayerPrefs.h"
#include "server/GameServer.h"
#include "server/game/Accounts.h"

namespace Quorvex {
namespace {

using enum NavigatorViewId;

// A time that does not come. At half the range of 64 bits, it leaves room to add to it without
// overflow.
constexpr std::int64_t NEVER = std::int64_t{1} << 62;
constexpr int COINS_FOR_EVERY_BET = 100'000'000;
constexpr double PATIENCE_SECONDS = 180;
constexpr double LOOK_SECONDS = 0.5;
/// The way past whatever stands between a player and the lobby, best first.
constexpr std::array WAYS_ON{"closeAdButton", "closeReviewButton", "declineButton", "continueButton", "collectButton",
                             "okButton",      "closeButton",       "skipButton",    "queenButton"};

} // namespace

void ReturningPlayer::Prepare(const std::filesystem::path& profile) {
    // Set before anything else, so that the preferences and the server's data below go into this
    // profile.
    Files::profileFolder = profile;
    LaunchPrefs::SetTermsAndConditionsAccepted(true);
    // The first two launches have screens of their own.
    while (LaunchPrefs::LaunchCounter() < 2)
        LaunchPrefs::IncrementLaunchCounter();
    PlayerPrefs::SetLong("puzzleTime", NEVER);

    Server::GameServer server({.dataFolder = Files::InProfile("server")});
    server.world->Transact([&] {
        // The account belongs to this machine's device ID, so a sign-in by the same ID finds it.
        auto& player = CreateAccount(*server.world, Server::Login::OfDevice(EngineInfo::DeviceId()));
        player.info.isOnboardingCompleted = true;
        player.entitlements.dailyRewardAt = NEVER;
        player.coins = COINS_FOR_EVERY_BET;
    });
}

bool ReturningPlayer::IsInLobby() {
    return CurrentView() == LOBBY && settingsButton.IsTappable();
}

bool ReturningPlayer::IsAtConsent() {
    return acceptButton.IsTappable();
}

void ReturningPlayer::GoToLobby() {
    TapUntil([this] { return IsInLobby(); }, {}, "the lobby");
}

std::string ReturningPlayer::PlayButton(Opponent opponent) {
    return opponent == Opponent::Computer ? "CPUCardView/playButton" : "CareerCardView/playButton";
}

void ReturningPlayer::BringCard(Opponent opponent) {
    const std::string playButton = PlayButton(opponent);
    const float direction = opponent == Opponent::Computer ? -1 : 1;
    const Vec2 centre = Automation::WindowSize() / 2;
    const auto isInFront = [&] {
        // A pop-up may come up between two swipes, so each look clears the way first.
        GoToLobby();
        if (IsTappable(playButton)) return true;
        // In a window 480 wide the centre is at 240, so the drag covers 80: to the left for the
        // computer's card, to the right for the other.
        Drag(centre, centre + Vec2{direction * centre.x / 3, 0});
        return false;
    };
    Until(isInFront, PATIENCE_SECONDS, playButton);
}

void ReturningPlayer::StartGame(Opponent opponent) {
    BringCard(opponent);
    // The start button goes first: while both can be tapped, the play button must not be tapped
    // again.
    TapUntil([this] { return IsPlaying(); }, {"startButton", PlayButton(opponent)}, "the board");
}

bool ReturningPlayer::IsPlaying() {
    return (CurrentView() == CPU || CurrentView() == MULTIPLAYER) && IsVisible("a1");
}

std::vector<Vec2> ReturningPlayer::ChooseMove() {
    if (!IsPlaying()) return {};
    const auto placeOf = [this](const std::string& square) { return Find(square).value().Centre(); };
    // The player's own side is at the bottom, and y grows downwards: a1 below a8 means White.
    const bool isWhite = placeOf("a1").y > placeOf("a8").y;
    auto& chess = Get<IChessService>();
    const auto moves = chess.GetLegalMoves();
    if (moves.empty() || (chess.GetNextMoveColor() == ChessColor::WHITE) != isWhite) return {};
    // The range has to leave out its upper end, or the index could run past the last move.
    const auto& move = moves[Random::Range(0, static_cast<int>(moves.size()))];
    return {placeOf(move.from.GetAlgebraicLocation()), placeOf(move.to.GetAlgebraicLocation())};
}

void ReturningPlayer::LeaveGame() {
    TapUntil([this] { return IsInLobby(); }, {"resignButton", "menuButton"}, "the lobby after a game");
}

std::optional<std::string> ReturningPlayer::WayOn(std::vector<std::string> buttons) {
    buttons.insert(buttons.end(), WAYS_ON.begin(), WAYS_ON.end());
    const auto button = std::ranges::find_if(buttons, [this](const auto& name) { return IsTappable(name); });
    if (button == buttons.end()) return std::nullopt;
    return *button;
}

void ReturningPlayer::TapUntil(const std::function<bool()>& condition, std::vector<std::string> buttons,
                               const std::string& what) {
    // A tap never ends the wait by itself: the condition is tested at the next look, half a second
    // later, when the screen has had time to change.
    const auto isDone = [&] {
        Wait(LOOK_SECONDS);
        if (condition()) return true;
        const auto button = WayOn(buttons);
        if (!button) return false;
        onLook();
        TapOver(*button);
        return false;
    };
    Until(isDone, PATIENCE_SECONDS, what);
}

} // namespace Quorvex
