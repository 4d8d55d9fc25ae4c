/*
 * Plays the game in this process by sending pointer and key events and then advancing the clock,
 * so an event takes effect in the frames that the following wait runs. Names are looked up in a
 * fresh list of the scene's elements at each call, and no element is kept from one call to the
 * next. Waiting for a view, a node or a tap comes down to one loop that tests a condition, lets
 * some time pass and throws with a description of the screen once the limit is reached. Queries
 * about views, boards and matches need a running game and throw without one.
 */
#include "drive/Driver.h"

#include "contracts/chess/IChessService.h"
#include "contracts/cpu/ICPUGameModel.h"
#include "contracts/models/IMatchInfoModel.h"
#include "contracts/multiplayer/IChessboardModel.h"
#include "contracts/navigation/INavigatorModel.h"
#include "platform/Application.h"
#include "platform/net/Reachability.h"

#include <fstream>

namespace Quorvex {

namespace {

constexpr double PRESS_SECONDS = 0.05;
constexpr int DRAG_STEPS = 12;
// The most frames that `Launch` runs. It returns without an error when they are used up, so the
// game may still be unloaded then.
constexpr int LOADING_FRAMES = 5;
/// Looking through the whole scene costs more than a frame does.
constexpr double LOOK_INTERVAL = 0.1;

// The last part must be the element's own name; without a slash, `npos + 1` wraps to 0 and the
// whole name is compared. The parts before it must occur along the path in that order, but need
// not be adjacent.
bool Matches(const Automation::Element& element, std::string_view name) {
    const auto slash = name.rfind('/');
    if (element.name != name.substr(slash + 1)) return false;

    std::size_t at = 0;
    for (auto rest = name; rest.find('/') != rest.npos; rest.remove_prefix(rest.find('/') + 1)) {
        at = element.path.find(fmt::format("/{}/", rest.substr(0, rest.find('/'))), at);
        // Moves one character past the match, not past all of it, since neighbours share a slash:
        // in "/a/b/c", "/a/" is found at 0 and "/b/" at 2, which a search from 3 would miss.
        if (at++ == std::string::npos) return false;
    }
    return true;
}

} // namespace

void Driver::Start(GameOptions newOptions) {
    options = std::move(newOptions);
    game = std::make_unique<Game>(options);
}

void Driver::Launch(GameOptions newOptions) {
    Start(std::move(newOptions));
    // The context follows the loader by a few frames, unless the loader has to wait for the network.
    for (int frame = 0; frame < LOADING_FRAMES && !game->IsLoaded(); ++frame)
        Wait(Clock::FRAME_SECONDS);
}

void Driver::Quit() {
    if (!game) return;
    Application::Quit();
    game.reset();
    // The pause is set on the application, not on the game object, so a game that quits while
    // paused must not hand it on to the next launch.
    Application::SetPaused(false);
    Clock::Advance(0);
}

void Driver::Restart() {
    Quit();
    Launch(options);
}

Context& Driver::CurrentContext() {
    if (!game) throw std::runtime_error("The game is not running");
    return game->CurrentContext();
}

// NONE also stands for a running game whose context has not bound its navigator yet.
NavigatorViewId Driver::CurrentView() {
    return CurrentContext().IsBound<INavigatorModel>() ? Get<INavigatorModel>().CurrentViewId() : NavigatorViewId::NONE;
}

std::optional<std::string> Driver::Fen() {
    return IsVisible("a1") ? std::optional(Get<IChessService>().GetFen()) : std::nullopt;
}

bool Driver::IsGameOn() {
    switch (CurrentView()) {
    case NavigatorViewId::CPU: return Get<CPU::ICPUGameModel>().inProgress;
    case NavigatorViewId::MULTIPLAYER: return IsMatchRunning();
    default: return false;
    }
}

bool Driver::IsMatchRunning() {
    const auto& matches = Get<IMatchInfoModel>();
    const auto& match = matches.activeMatch ? matches.activeMatch : matches.lastCompletedMatch;
    const auto& board = Get<Multiplayer::IChessboardModel>().activeChessboard;
    return match && board && board->currentState != Multiplayer::CCS::Default && match->gameEndReason.empty();
}

void Driver::Wait(double seconds) {
    Clock::Advance(seconds);
}

void Driver::Until(NavigatorViewId view, double seconds) {
    Until([&] { return CurrentView() == view; }, seconds, ToString(view));
}

void Driver::Until(const std::function<bool()>& condition, double seconds, const std::string& what) {
    // The condition is tested before the time, so one that already holds costs no wait, and there
    // is a last look once the limit has passed: with 0.25 s, at about 0, 0.1, 0.2 and 0.3 s.
    for (const double end = Clock::UnscaledTime() + seconds; !condition(); Wait(LOOK_INTERVAL))
        if (Clock::Reached(Clock::UnscaledTime(), end))
            throw std::runtime_error(fmt::format("Waited {} s in vain for {}; {}", seconds, what, DescribeScreen()));
}

void Driver::UntilVisible(const std::string& name, double seconds) {
    Until([&] { return IsVisible(name); }, seconds, name);
}

std::optional<Automation::Element> Driver::Find(const std::string& name) {
    std::optional<Automation::Element> best;
    // Compared from left to right: a node with that name beats one that merely shows it as text,
    // even if only the latter can be tapped.
    const auto rank = [&](const Automation::Element& element) {
        return std::tuple(Matches(element, name), element.tappable, element.isControl);
    };
    // On equal rank the later element wins, as the list runs from back to front.
    for (const auto& element : Automation::Elements())
        if ((Matches(element, name) || element.text == name) && (!best || rank(element) >= rank(*best))) best = element;
    return best;
}

bool Driver::IsTappable(const std::string& name) {
    const auto element = Find(name);
    return element && element->tappable;
}

Automation::Element Driver::Require(const std::string& name) {
    if (auto element = Find(name)) return *element;
    throw std::runtime_error(fmt::format("There is no {}; {}", name, DescribeScreen()));
}

std::string Driver::DescribeScreen() {
    std::vector<std::string> controls;
    for (const auto& element : Automation::Elements())
        if (element.tappable) controls.push_back(element.name.empty() ? element.text : element.name);
    return fmt::format("the view is {}, with {}", ToString(CurrentView()), fmt::join(controls, ", "));
}

void Driver::Tap(const std::string& name, double seconds) {
    const auto isReady = [&] {
        const auto element = Find(name);
        // A plain label need not be tappable: it is pressed where it stands.
        return element && (element->tappable || !element->isControl);
    };
    Until(isReady, seconds, name + " to be tappable");
    TapOver(name);
}

void Driver::TapAt(Vec2 point) {
    Automation::Press(point);
    Wait(PRESS_SECONDS);
    Automation::Release(point);
    Wait(PRESS_SECONDS);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Automation::Press(from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        Wait(Clock::FRAME_SECONDS);
        // The cast keeps the division from being a whole-number one, which would give 0 until the
        // last step. Step 12 gives exactly 1, so the pointer is at the end before the release.
        Automation::Move(Lerp(from, to, static_cast<float>(step) / DRAG_STEPS));
    }
    Wait(Clock::FRAME_SECONDS);
    Automation::Release(to);
    Wait(PRESS_SECONDS);
}

void Driver::Type(const std::string& text) {
    Automation::Type(text);
    Wait(PRESS_SECONDS);
}

void Driver::Back() {
    Automation::PressBack();
    Wait(PRESS_SECONDS);
}

void Driver::Pause() {
    Application::SetPaused(true);
}

void Driver::Resume() {
    Application::SetPaused(false);
}

void Driver::SetNetwork(bool on) {
    Reachability::SetReachable(on);
}

void Driver::Shot(const std::filesystem::path& file) {
    // The flush brings out a failed write while the stream can still be tested.
    if (!(std::ofstream(file, std::ios::binary) << Picture::CaptureScreen().ToPng() << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
}

} // namespace Quorvex
