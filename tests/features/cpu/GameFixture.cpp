#include "features/cpu/GameFixture.h"

#include "backend-client/json/Records.h"
#include "backend-client/transport/InProcessTransport.h"
#include "chess/ChessBindings.h"
#include "contracts/ads/IAdsService.h"
#include "contracts/analytics/IAttributionService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/IPlayerModel.h"
#include "contracts/navigation/NavigatorSignals.h"
#include "contracts/settings/IAudioService.h"
#include "features/cpu/GameLogicBindings.h"
#include "support/IdleBackendService.h"
#include "support/QuietAnalytics.h"
#include "support/server/TestServer.h"

namespace Quorvex::CPU {
namespace {

using Text = const std::string&;

constexpr double PIECE_SECONDS = 0.2;

// Common base of the recording fakes. It reaches the list of calls through the injected fixture,
// which is why the constructor binds the fixture itself into the context.
struct Fake : Owner {
    void Note(std::string call) const { test->calls.push_back(std::move(call)); }

    Inject<GameFixture> test;
};

// Requests that go through Call are recorded and can be made to fail by name. Opening a game is
// neither recorded nor able to fail.
struct FakeBackend : Fake, IdleBackendService {
    Promise<BackendResult> ChallengeOpSaveCpuProgress() override { return Call("save"); }
    Promise<BackendResult> ChallengeOpEndOnboarding() override { return Call("endOnboarding"); }
    Promise<BackendResult> ChallengeOpEndPuzzle() override { return Call("endPuzzle"); }
    /// Opens every game that is asked for, as the server does at a level that the player has unlocked.
    Promise<BackendResult> ChallengeOpStartCpuGame(int, bool) override {
        // Set before the wait, so the id is in place by the time the caller resumes.
        game->serverGameId = "opened";
        co_await NextFrame();
        co_return BackendResult::SUCCESS;
    }
    // The amount is part of the name, so making a credit fail takes the full text, for example
    // "gems 2".
    Promise<BackendResult> AddGems(int amount, const Json&) override { return Call(fmt::format("gems {}", amount)); }
    Promise<BackendResult> AddCoins(int amount, const Json&) override { return Call(fmt::format("coins {}", amount)); }

    // The name is taken by value because it is read again after the wait, when a caller's
    // temporary would be gone.
    Promise<BackendResult> Call(std::string name) {
        Note(name);
        co_await NextFrame();
        // The set is consulted after the frame has passed, so a change to it in the meantime still
        // counts for this call.
        co_return test->failing.contains(name) ? BackendResult::REQUEST_TIMEOUT : BackendResult::SUCCESS;
    }

    Inject<ICPUGameModel> game;
};

// One class serves three interfaces. The using declaration keeps the inherited Event overloads
// visible, which the override of that name would otherwise hide.
struct FakeAnalytics : Fake, QuietAnalytics, IAttributionService {
    using QuietAnalytics::Event;

    void LevelComplete(int level) override { Note(fmt::format("LevelComplete {}", level)); }
    void LevelFail(int level) override { Note(fmt::format("LevelFail {}", level)); }
    void Event(AnalyticsEventId id) override { Note(ToString(id)); }
    void Init() override {}
    void TrackRichEvent(Text, const std::map<std::string, std::string>&) override {}
    void TrackLimitedEvent(AnalyticsEventId, int) override {}
};

// An interstitial is always on offer, takes five seconds and then fails, which shows that the game
// goes on after an ad that did not succeed. Rewarded videos are never available.
struct FakeAds : Fake, IAdsService {
    Promise<AdsResult> ShowInterstitial(AdPlacements) override {
        Note("interstitial");
        co_await Seconds(5);
        co_return AdsResult::FAILED;
    }
    bool IsInterstitialAvailable(AdPlacements, bool) override { return true; }
    bool IsRewardedVideoAvailable(AdPlacements, bool) override { return false; }
    Promise<AdsResult> ShowRewardedVideo(AdPlacements) override { return {}; }
    bool IsPersonalisedAdDlgShown() const override { return true; }
    void Init() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

struct SilentAudio : IAudioService {
    void Init() override {}
    void Play(Sound) override {}
    void PlayMusic() override {}
    void StopMusic() override {}
    void AdjustVolume(float, float) override {}
    void ToggleAudio(bool) override {}
    void ToggleMusic(bool) override {}
    bool IsAudioOn() const override { return false; }
    bool IsMusicOn() const override { return false; }
};

} // namespace

// The order of the members matters: the transport refers to the server and the client to the
// transport, so they are built in this order and destroyed in reverse.
struct GameFixture::Connection {
    TestServer server;
    VeltriaSDK::InProcessTransport transport{server};
    VeltriaSDK::Veltria veltria{transport};
};

// The bindings come first, because SignIn and PlayScreen already resolve models and signals from
// the context.
GameFixture::GameFixture() : connection(std::make_unique<Connection>()) {
    NewContext();
    BindChess(*context);
    BindGameLogic(*context);
    context->BindInstance<GameFixture>(*this);
    // The opponent and the connection stay owned by the fixture and are bound as existing objects,
    // so tests can script the one and inspect the other directly.
    context->BindInstance<IChessAiService>(opponent);
    context->BindInstance<VeltriaSDK::Veltria>(connection->veltria);
    context->Bind<IVLBackendService, FakeBackend>();
    context->Bind<IAnalyticsService, FakeAnalytics>();
    context->Bind<IGameModesAnalyticsService, FakeAnalytics>();
    context->Bind<IAttributionService, FakeAnalytics>();
    context->Bind<IAdsService, FakeAds>();
    context->Bind<IAudioService, SilentAudio>();
    SignIn();
    PlayScreen();
}

// The context is inherited from the base class and would outlive this class's members. Resetting
// it here releases it while the opponent and the connection bound into it still exist.
GameFixture::~GameFixture() {
    context.reset();
}

// Creates the nested player record down to the challenge data, which Progress dereferences without
// checking. The computer-game stats themselves stay empty, as for a new player.
void GameFixture::SignIn() {
    Get<IPlayerModel>().id = "ann";
    auto& title = connection->veltria.TitleContext;
    title.player.emplace().playerData.emplace().challenge.emplace();
    // Only level 1 has rewards. Equal bounds of 2 take the chance out of the video coins, so the
    // progress tests can expect exactly 100 of them beside the level's 50.
    title.titleData.emplace().gameSettings = VeltriaSDK::FromJsonText<VeltriaSDK::GameSettingsModel>(R"({"Common": {
        "cpuModeRewards": {"1": {"gems": 2, "coins": 50, "rv": {"coins": {"min": 2, "max": 2}, "gems": {"1": 3}}}}}})");
}

// Takes the place of the view. Moves are noted in the order they arrive, and only the opponent's
// moves and rollbacks get a delayed answer.
void GameFixture::PlayScreen() {
    const auto draw = [this](const MoveVO& move) {
        drawn.push_back(ChessMove::MoveToString(move.fromSquare.fileRank, move.toSquare.fileRank));
    };
    // Builds a listener that ignores the signal's own values and sends the given event later. The
    // event is captured by copy, since the lambda runs long after this function has returned.
    const auto answerWith = [this](ChessboardEvent event) {
        return [=, this] { listener.Delay(PIECE_SECONDS, [=, this] { Send<ChessboardEventSignal>(event); }); };
    };
    listener.Listen(Get<UpdatePlayerMoveSignal>(), draw);
    listener.Listen(Get<UpdatePromoSignal>(), draw);
    listener.Listen(Get<UpdateOpponentMoveSignal>(), draw);
    // A second listener on the same signal: the first notes the move, this one reports it as
    // rendered after 0.2 seconds.
    listener.Listen(Get<UpdateOpponentMoveSignal>(), answerWith(ChessboardEvent::OPPONENT_MOVE_RENDER_COMPLETED));
    listener.Listen(Get<RollBackMoveSignal>(), answerWith(ChessboardEvent::MOVE_UNDO));
    listener.Listen(Get<NavigatorEventSignal>(), [this](NavigatorEvent event) { navigation.push_back(event); });
}

// The caller cannot pass the colour to the game, so new games are started until the wanted one
// comes up. Replies and requests are set afresh on each pass, because in a discarded game the
// computer may have had White and already searched.
void GameFixture::Start(ChessColor color, std::deque<std::string> replies) {
    do {
        // Marks the earlier game as over, so that the signal below begins a new one and does not
        // resume.
        Game().inProgress = false;
        opponent.moves = replies;
        opponent.requests.clear();
        Send<StartCPUGameSignal>(false);
    } while (Board().playerColor != color);
}

void GameFixture::Resume(ChessColor color, std::vector<std::string> moves, std::deque<std::string> replies) {
    // Replaces the whole record, so no stats or saved game from an earlier call remain. It has to
    // be written before LoadGameSignal, which reads it.
    Progress() = {.unlockedLevel = 1, .currentLevel = 1, .inProgress = true};
    Progress()->savedGame = {.playerColor = static_cast<int>(color), .movesList = std::move(moves)};
    opponent.moves = std::move(replies);
    Send<LoadGameSignal>();
    Send<StartCPUGameSignal>(false);
}

// Reads just the first two characters and does not check the length, so the text must have at
// least two.
void GameFixture::Click(std::string_view square) {
    Send<SquareClickedSignal>(FileRank::FromAlgebraic(square[0], square[1]));
}

void GameFixture::Move(std::string_view move) {
    // The whole move can be passed, as only its first square is read: "e2e4" clicks e2, and the
    // rest, "e4", gives the second click.
    Click(move);
    Click(move.substr(2));
}

void GameFixture::Play(const std::vector<std::string>& moves) {
    for (const std::string& move : moves) {
        Move(move);
        AwaitReply();
    }
}

// Needs a fresh game with the player as White. Black's f- and g-pawn moves open the diagonal from
// h5 to e8, so the queen mates on the third move. Any replies queued before are overwritten.
void GameFixture::WinAsWhite() {
    opponent.moves = {"f7f6", "g7g5"};
    Play({"e2e4", "d2d4", "d1h5"});
}

// Returns the optional itself and not its content, so a test can also replace or clear the stored
// record.
std::optional<VeltriaSDK::CPUStatsModel>& GameFixture::Progress() {
    return connection->veltria.TitleContext.player->playerData->challenge->cpuStats;
}

std::string GameFixture::Moves() {
    std::string text;
    // A promotion is written with its piece as a suffix, for example "g7h8n"; other moves add
    // nothing after their squares.
    for (const ChessMove& move : Board().moveList)
        text += (text.empty() ? "" : " ") + move.MoveToString() + move.promo.value_or("");
    return text;
}

} // namespace Quorvex::CPU
